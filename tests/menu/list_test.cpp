/*
 * Checks the order, pictures, promotions, gestures and faulty settings of the menu's scrolling
 * list. Only a few rows exist at a time, so the tests go through Row(), which scrolls to a row
 * before it collects the cards. Tests of faulty settings change the menu's JSON first and open the
 * program afterwards.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"
#include "menu_fixture.h"

namespace brockwen {
namespace {

using namespace testing;
using nlohmann::json;

class StageList : public MenuFixture {
 protected:
  ScrollList& List() { return *player->Program().Root().FindBelow<ScrollList>(); }

  // The cards of the row of that name, which is scrolled into sight.
  std::vector<SceneObject*> Row(int first, int last) {
    // Drag() takes a distance, so the present offset is subtracted. With two cells to a row, each
    // 235 units high, Row(4, 5) aims at 4 / 2 * 235 = 470.
    List().Drag(static_cast<float>(first / (last - first + 1)) * 235 - List().Offset());
    std::vector<SceneObject*> cards;
    // A row past the end is not found and gives an empty list; cards that are switched off, as in
    // a half-filled row, are skipped.
    if (SceneObject* row = player->Program().FindByName(fmt::format("Cell {} to {}", first, last))) {
      row->ForEach([&](SceneObject& each) {
        if (each.name == "card" && each.IsActive()) cards.push_back(&each);
      });
    }
    return cards;
  }
};

TEST_F(StageList, ShowsTheNewestGameFirstWithFewRowsAlive) {
  Open();
  std::vector<std::string> titles;
  // There are 21 entries, so row 20 holds one card. Row 22 is asked for as well, to show that
  // nothing follows.
  for (int first = 0; first <= 22; first += 2) {
    for (const SceneObject* card : Row(first, first + 1)) titles.push_back(card->FindBelow<Label>()->Text());
  }
  EXPECT_THAT(titles,
              ElementsAreArray({"Ruvenna",    "Kulmora",  "Tamsolt",   "Pelterin", "Brockwen 2", "Quorvel",
                                "Corrimac",   "Drennick", "Lundrake",  "Ostrevel", "Zelbrin",    "Yabbern",
                                "Brockwen 1", "Gavrosse", "Mabrith",   "Brindlow", "Tervasso",   "Vossel",
                                "Pindrel",    "Nessaby",  "Brockwen 2"}));
  // Eleven rows pass by in the loop, but they must share a few objects.
  EXPECT_LE(List().Object().Children().size(), 6u);
}

TEST_F(StageList, EachGameShowsTheIconOfItsName) {
  Open();
  for (int first = 0; first <= 20; first += 2) {
    for (const SceneObject* card : Row(first, first + 1)) {
      std::string name = card->FindBelow<Label>()->Text();
      if (name.starts_with("Brockwen")) continue;
      // Icons are stored under lower-case names: "Ruvenna" has "icons/ruvenna".
      name[0] = static_cast<char>(std::tolower(name[0]));
      EXPECT_TRUE(card->Children().front()->Find<Image>()->picture ==
                  player->Program().FindPicture("icons/" + name))
          << name;
    }
  }
}

TEST_F(StageList, APromotionOpensItsPageInSilenceAndHasNoClearMark) {
  Open();
  // The entries 4, 12 and 20 are the promotions, each the first card of its row.
  for (const int first : {4, 12, 20}) player->Tap(*Row(first, first + 1).at(0));
  EXPECT_THAT(player->Device().device.openedAddresses,
              ElementsAre(EndsWith("brockwen-2"), EndsWith("brockwen-1"), EndsWith("brockwen-2")));

  // A hold opens neither the dialog nor the page: the count of addresses stays at three.
  player->Hold(player->FindCell("Brockwen 2"), 1);
  EXPECT_FALSE(Shows("clearMarkDialog"));
  EXPECT_THAT(player->Device().device.openedAddresses, SizeIs(3));
  EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(StageList, APromotionChoosesItsPictureAtEachBinding) {
  Open();
  std::vector<Picture> seen;
  for (int round = 0; round < 12; ++round) {
    // Scrolls the promotion out of sight, so that coming back to row 12 binds its cell anew. Both
    // pictures must turn up within twelve bindings.
    Row(0, 1);
    const Picture picture = Row(12, 13).at(0)->Children().front()->Find<Image>()->picture;
    if (std::ranges::find(seen, picture) == seen.end()) seen.push_back(picture);
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StageList, NeitherADragNorTheEmptyLastCellIsATap) {
  Open();
  player->Drag({180, 800}, {180, 740});
  const Vec2 last = Row(20, 21).at(0)->ToScreen().origin;
  // Mirrors the place of the only card about the middle of the 720 units wide screen: a card at x
  // = 180 gives 540, where the second cell would be.
  player->Tap(Vec2{720 - last.x, last.y});
  EXPECT_THAT(TakeSounds(), IsEmpty());
  EXPECT_THAT(player->Device().device.openedAddresses, IsEmpty());
}

TEST_F(StageList, AFingerThatHasRestedOnAPromotionStillScrolls) {
  Open();
  const Vec2 cell = player->FindCell("Brockwen 2");
  player->Send({InputEvent::Kind::PointerDown, cell});
  // Longer than a long press takes, so the press must not have used up the gesture that the move
  // then continues.
  player->Wait(1);
  player->Send({InputEvent::Kind::PointerMove, cell - Vec2{0, 200}});
  EXPECT_NEAR(List().Offset(), 200, 1);
}

TEST_F(StageList, AFaultyConfigurationIsLoggedAndLeavesItEmpty) {
  const struct {
    std::function<void()> spoil;
    const char* error;
  } faults[] = {
      {[&] { SettingsOf("ScrollerController").erase("scroller"); }, "a reference to a ScrollList"},
      {[&] { SettingsOf("ScrollerController").erase("cellViewTemplate"); }, "a valid IconCellView"},
      {[&] { SettingsOf("IconCellView").erase("rowCellViews"); }, "a valid IconCellView"},
      {[&] { SettingsOf("ScrollerController")["iconImages"].erase(17); }, "at least 18 icon images."},
  };
  // The sound menu is put back before each round, so that exactly one fault is present at a time.
  const json sound = menu;
  for (const auto& fault : faults) {
    menu = sound;
    fault.spoil();
    Open();
    EXPECT_THAT(player->log.Take(LogLevel::Error), ElementsAre(HasSubstr(fault.error)));
    EXPECT_FALSE(Shows("card"));
  }
}

TEST_F(StageList, TheTemplateDecidesHowManyCellsARowHas) {
  SettingsOf("ScrollerController")["numberOfCellsPerRow"] = "3";
  Open();
  EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("numberOfCellsPerRow was 3; ")));
  // With two cells to a row, 20 to 21 is the last row and holds one card. Three to a row would
  // have no row of that name.
  EXPECT_THAT(Row(20, 21), SizeIs(1));
}

}  // namespace
}  // namespace brockwen
