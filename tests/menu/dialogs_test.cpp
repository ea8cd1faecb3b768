/*
 * Drives the menu's dialogs with simulated input and timed waits, then checks which dialogs show,
 * which sounds were heard and what reached the save file. The player exists only from Open() on,
 * and what a test puts into `prepare` takes effect at the next Open(). TakeSounds() empties the
 * record that it returns, so a check sees only what was heard since the last one. Restart() is how
 * the tests ask whether a choice outlives a run of the program.
 */
#include "core/escape_game_utils.h"
#include "core/save_file_manager.h"
#include "core/text_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "menu_fixture.h"
#include "support/scripted_services.h"

namespace brockwen {
namespace {

using namespace testing;
using Kind = InputEvent::Kind;

class MenuDialogs : public MenuFixture {
 protected:
  // Members of this class are destroyed before those of the base, so without the reset `player`
  // would outlive `consent`, whose address its services hold.
  ~MenuDialogs() override { player.reset(); }  // Before the service that it uses.

  // Takes the object hit at the title's cell and compares the picture of its child "mark" with
  // that of a cleared game; any other picture counts as no mark. A cell without such a child
  // throws, so that a search gone astray is not taken for false.
  bool ShowsMarkOn(const std::string& title) {
    for (const auto& part : player->Program().pointer.HitTest(player->FindCell(title))->Children()) {
      if (part->name != "mark") continue;
      return part->Find<Image>()->picture == player->Program().FindPicture("menu/cleared");
    }
    throw std::runtime_error("the cell has no mark");
  }

  // Call it before Open(), which passes `prepare` to the new player. The services get the address
  // of `consent`, so a test can still change its status between two openings.
  void UseScriptedConsent() {
    prepare = [this](Headless& device) { device.platform.services.consent = &consent; };
  }

  ScriptedConsent consent;
};

TEST_F(MenuDialogs, ALongPressOpensTheClearMarkDialogOnceAndItsReleaseIsNoTap) {
  Open();
  const Vec2 cell = player->FindCell("Pelterin");
  player->Send({Kind::PointerDown, cell});
  // The two checks stand at 0.49 and 0.52 seconds, so the long press must fall due between them.
  player->Wait(0.49);
  EXPECT_FALSE(Shows("clearMarkDialog"));
  player->Wait(0.03);
  EXPECT_TRUE(Shows("clearMarkDialog"));
  // The finger stays down well past the threshold. A dialog that opened twice would add a second
  // "button" to the sounds, and a release taken for a tap would bring up the loading dialog.
  player->Wait(2);
  player->Send({Kind::PointerUp, cell});
  EXPECT_THAT(TakeSounds(), ElementsAre("button"));
  EXPECT_FALSE(Shows("loadingDialog"));

  player->Tap("cancel");
  EXPECT_FALSE(SaveFileManager::KeyExists("Pelterin", ClearMarksFile));
}

TEST_F(MenuDialogs, AFingerThatHasLiftedOrStrayedMakesNoLongPress) {
  Open();
  const Vec2 cell = player->FindCell("Pelterin");
  // The press would last 1.3 seconds in all, enough for the dialog, had the move of 60 units or
  // the release at 0.3 seconds not ended it.
  for (const InputEvent end : {InputEvent{Kind::PointerMove, cell + Vec2{60, 0}}, {Kind::PointerUp, cell}}) {
    player->Send({Kind::PointerDown, cell});
    player->Wait(0.3);
    player->Send(end);
    player->Wait(1);
    EXPECT_FALSE(Shows("clearMarkDialog"));
  }
}

TEST_F(MenuDialogs, TheClearMarkTurnsOverForThePressedGameAlone) {
  Open();
  player->Hold(player->FindCell("Ruvenna"), 0.6);
  EXPECT_THAT(player->Texts(), Contains("Mark this game as cleared?"));
  // Tries to scroll the list behind the open dialog, so that a confirmation that went by the place
  // of the press, not by its game, would mark the wrong one.
  player->Send({Kind::Wheel, {360, 250}, 1500});
  player->Drag({10, 1000}, {10, 220});
  player->Tap("confirm");
  // The last argument is the opposite of the expected value, here and after the second
  // confirmation, so a fallback to it would fail the check.
  EXPECT_TRUE(SaveFileManager::Load("Ruvenna", ClearMarksFile, false));
  EXPECT_TRUE(ShowsMarkOn("Ruvenna"));
  for (const char* other : {"Tamsolt", "Lundrake", "Zelbrin", "Mabrith", "Pindrel"}) {
    EXPECT_FALSE(ShowsMarkOn(other)) << other;
  }

  player->Restart();
  player->Hold(player->FindCell("Ruvenna"), 0.6);
  EXPECT_THAT(player->Texts(), Contains("Remove this game's clear mark?"));
  player->Tap("confirm");
  EXPECT_FALSE(SaveFileManager::Load("Ruvenna", ClearMarksFile, true));
  EXPECT_FALSE(ShowsMarkOn("Ruvenna"));
}

TEST_F(MenuDialogs, TidyingUpDeletesOnlyTheScreenshotsInTheDataFolder) {
  Open();
  const auto data = player->DataFolders().data;
  // Near misses: the right word in the wrong folder or with another ending, and pictures without
  // the word in their name.
  const char* kept[] = {"saves/nessaby.json", "saves/nessaby_Screenshot.json", "Screenshots/a.png",
                        "notes.png"};
  const char* deleted[] = {"nessabyScreenshot_20250102030405006.png", "vosselScreenshot_1.png"};
  for (const char* name : kept) UnsyncedDisk().Replace(data / name, "{}");
  for (const char* name : deleted) UnsyncedDisk().Replace(data / name, "{}");

  // The first round cancels, which shows that the question alone deletes nothing.
  player->Tap("tidyUp");
  player->Tap("cancel");
  EXPECT_TRUE(exists(data / deleted[0]));

  player->Tap("tidyUp");
  player->Tap("delete");
  EXPECT_TRUE(Shows("done"));
  for (const char* name : kept) EXPECT_TRUE(exists(data / name)) << name;
  for (const char* name : deleted) EXPECT_FALSE(exists(data / name)) << name;
}

TEST_F(MenuDialogs, ACacheThatCannotBeClearedIsReportedAndTheQuestionReturns) {
  Open();
  // A link to itself: nothing below it can be removed, whoever runs the test.
  create_symlink(player->DataFolders().cache, player->DataFolders().cache);
  player->Tap("tidyUp");
  player->Tap("delete");
  EXPECT_TRUE(Shows("failed"));
  EXPECT_FALSE(Shows("done") || Shows("question"));

  player->Tap("close");
  player->Tap("tidyUp");
  EXPECT_TRUE(Shows("question"));
  EXPECT_FALSE(Shows("failed"));
}

TEST_F(MenuDialogs, ALanguageHoldsFromTheReloadOnAndTapsDuringTheFadeAreIgnored) {
  Open();
  player->Tap("language");
  // Drops the sound of opening the dialog, so that the later check counts only the choice of a
  // language.
  TakeSounds();
  // In a hurry, Tap() does not wait for the program to rest, so the next taps fall into the fade
  // that the first one began.
  player->hurried = true;
  player->Tap("japanese");
  player->Tap("english");
  player->Wait(0.7);
  ASSERT_TRUE(player->Program().IsFading());
  player->Tap(Vec2{180, 330});
  player->Settle();
  EXPECT_THAT(TakeSounds(), ElementsAre("button"));
  EXPECT_THAT(player->Texts(), Contains("オプション"));

  player->Restart();
  EXPECT_THAT(player->Texts(), Contains("オプション"));
}

TEST_F(MenuDialogs, AdSettingsAreOfferedUnlessNoConsentIsRequired) {
  using enum ConsentStatus;
  UseScriptedConsent();
  // Each Open() replaces the player. Obtained comes last because the steps after the loop go on
  // with that round's options dialog, where the control can be tapped.
  for (const ConsentStatus status : {NotRequired, Unknown, Required, Obtained}) {
    consent.status = status;
    Open();
    player->Tap("options");
    EXPECT_EQ(player->CanTap("adsSettings"), status != NotRequired);
  }
  consent.calls.clear();
  TakeSounds();
  player->Tap("adsSettings");
  EXPECT_THAT(consent.calls, ElementsAre("load form", "show form"));
  EXPECT_THAT(TakeSounds(), IsEmpty());
  EXPECT_TRUE(Shows("optionDialog"));
}

TEST_F(MenuDialogs, WatchingAnAdvertisementToItsEndEarnsThanks) {
  Open();
  for (const char* control : {"options", "watchAd", "watch"}) player->Tap(control);
  player->Wait(3.1);
  player->Tap("closeAd");
  // The text is looked up by its id, so the check does not depend on the language.
  EXPECT_THAT(player->Texts(), Contains(TextManager::Get(44)));
  player->Tap("close");
  EXPECT_TRUE(player->CanTap("options"));
}

TEST_F(MenuDialogs, EveryCaptionFitsItsBoxInBothLanguages) {
  UseScriptedConsent();
  for (const char* language : {"english", "japanese"}) {
    Open();
    player->Tap("language");
    player->Tap(language);
    player->Hold(player->FindCell("Ruvenna"), 0.6);
    player->Tap("cancel");
    // The dialogs are gone through once before the tree is read, so that captions set on opening
    // are in place.
    for (const char* control : {"options", "watchAd", "watch", "closeAd"}) player->Tap(control);

    // The objects are gathered first and activated afterwards, so the walk does not run over a
    // tree that activation may alter.
    std::vector<SceneObject*> objects;
    player->Program().Root().ForEach([&](SceneObject& object) { objects.push_back(&object); });
    for (SceneObject* object : objects) object->SetActive(true);
    player->Wait(0.1);
    for (const SceneObject* object : objects) {
      if (auto* label = object->Find<Label>()) {
        EXPECT_TRUE(label->Fits()) << object->Path() << ": " << label->Text();
      }
    }
  }
}

}  // namespace
}  // namespace brockwen
