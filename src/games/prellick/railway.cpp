// The railway wall: the table with the track, the panel under it, the mole game, the coin machine and the
// train's button.

#include <iterator>

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/prellick/prellick.h"
#include "games/prellick/train_run.h"
#include "rooms/answer_sheet.h"
#include "rooms/get_rooms.h"

namespace brockwen::prellick {
namespace {

// The panel under the table is held by a nail and a bolt; behind it is the train's button.
const SpriteName& PanelPicture(const SpriteName& before, const SpriteName& nailOff,
                               const SpriteName& boltOff) {
  // The pincers are tested first, so the spanner counts only once they are used up: neither used
  // gives before, pincers alone nailOff, both boltOff. The result refers to one of the arguments,
  // so callers pass members that outlive the call, not temporaries.
  if (!Used(Pincers)) return before;
  return Used(Spanner) ? boltOff : nailOff;
}

// The whole wall: once the train has gone round, the station shows, with its star until it is taken.
class Prellick_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("nailOffSprite", nailOffSprite);
    settings.Required("boltOffSprite", boltOffSprite);
    settings.Required("buttonOnSprite", buttonOnSprite);
    settings.Required("itemOnSprite", itemOnSprite);
    settings.Required("itemOffSprite", itemOffSprite);
    settings.Required("trainBeforeButton", trainBeforeButton);
    settings.Required("trainAfterButton", trainAfterButton);
  }

  void UpdateScreen() override {
    // Three stages, told by two flags. Until the train is sent the panel's own state shows,
    // whatever PlatesRight says; sent with the plates still wrong shows the pushed button; both
    // flags together show the station, with or without its star.
    const bool sent = Clear(TrainSent);
    if (sent && Clear(PlatesRight)) {
      SetPicture(Got(StarPiece) ? itemOffSprite : itemOnSprite);
    } else if (sent) {
      SetPicture(buttonOnSprite);
    } else {
      SetPicture(PanelPicture(beforeSprite, nailOffSprite, boltOffSprite));
    }
    // These two follow TrainSent alone, so one of them is shown at any time and never both.
    SetShown(trainBeforeButton, !sent);
    SetShown(trainAfterButton, sent);
  }

  SpriteName beforeSprite;
  SpriteName nailOffSprite;
  SpriteName boltOffSprite;
  SpriteName buttonOnSprite;
  SpriteName itemOnSprite;
  SpriteName itemOffSprite;
  SceneObject* trainBeforeButton = nullptr;
  SceneObject* trainAfterButton = nullptr;
};

// Under the table: the mole game, the coin machine and the panel.
class Prellick_04_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("nailOffSprite", nailOffSprite);
    settings.Required("boltOffSprite", boltOffSprite);
  }

  // Shares PanelPicture with the view of the whole wall, so both show the nail and the bolt in the
  // same state.
  void UpdateScreen() override { SetPicture(PanelPicture(beforeSprite, nailOffSprite, boltOffSprite)); }

  SpriteName beforeSprite;
  SpriteName nailOffSprite;
  SpriteName boltOffSprite;
};

// The mole game: three holes, and the mallet. Five right hits in a row open the drawer with the door key.
class Prellick_04_01_03_Manager final : public GetRoom {
 public:
  // The values double as indexes into the moles array in UpdateScreen, where None picks the
  // default picture. Renumbering them means reordering that array too.
  enum class MoleTypes { None = 0, Left = 1, Middle = 2, Right = 3 };

 private:
  // The order of the hits. Its length sets how many are needed, as both hitMole and TellAnswers
  // work from the array itself.
  static constexpr MoleTypes Answer[] = {MoleTypes::Left, MoleTypes::Right, MoleTypes::Middle,
                                         MoleTypes::Right, MoleTypes::Left};

  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("defaultSpriteName", defaultSpriteName);
    settings.Required("leftSpriteName", leftSpriteName);
    settings.Required("middleSpriteName", middleSpriteName);
    settings.Required("rightSpriteName", rightSpriteName);
    settings.Required("itemOnSpriteName", itemOnSpriteName);
    settings.Required("itemOffSpriteName", itemOffSpriteName);
    settings.Required("moleLButton", moleLButton);
    settings.Required("moleCButton", moleCButton);
    settings.Required("moleRButton", moleRButton);
    settings.Required("moleAnimeList", moleAnimeList);
  }

  void OnActivate() override {
    // The hits so far live only in these two members and are not saved, so each activation starts
    // the row again from nothing. They are reset before the base call, so that anything it draws
    // finds no mole up.
    currentType = MoleTypes::None;
    currentIndex = 0;
    GetRoom::OnActivate();
    AddClickHandler(moleLButton, &Prellick_04_01_03_Manager::HitMoleL);
    AddClickHandler(moleCButton, &Prellick_04_01_03_Manager::HitMoleC);
    AddClickHandler(moleRButton, &Prellick_04_01_03_Manager::HitMoleR);
  }

  void UpdateScreen() override {
    const bool solved = Clear(MolesHit);
    if (solved) {
      // Once solved, the picture depends only on whether the drawer's item has been taken;
      // currentType no longer matters.
      SetPicture(Done(getParam) ? itemOffSpriteName : itemOnSpriteName);
    } else {
      const SpriteName* moles[] = {&defaultSpriteName, &leftSpriteName, &middleSpriteName, &rightSpriteName};
      SetPicture(*moles[static_cast<int>(currentType)]);
    }
    for (EventButton* mole : {moleLButton, moleCButton, moleRButton}) SetShown(mole, !solved);
    // The item's button is there only between solving and taking: hidden while the moles are still
    // in play, and hidden again once the item is got.
    SetShown(getParam.GetButton, solved && !Done(getParam));
  }

  // The moles can be hit only with the mallet in hand.
  void TellAnswers(AnswerSheet& sheet) const override {
    if (Clear(MolesHit) or not Carried(Mallet)) return;
    AnswerSheet::LockAnswer& moles = sheet.Lock();
    // The whole row is listed from its start, and currentIndex then tells how much of it is
    // already in. After Left and Right it is 2, which leaves Middle, Right and Left to press.
    for (const MoleTypes mole : Answer) moles.Press(*MoleButton(mole));
    moles.Entered(currentIndex).Holding(Mallet);
  }

  // Whatever is neither Left nor Middle gets the right button, None included. TellAnswers passes
  // only entries of Answer, which has no None.
  EventButton* MoleButton(MoleTypes type) const {
    return type == MoleTypes::Left ? moleLButton : type == MoleTypes::Middle ? moleCButton : moleRButton;
  }

  void HitMoleL(EventButton&) { hitMole(MoleTypes::Left); }
  void HitMoleC(EventButton&) { hitMole(MoleTypes::Middle); }
  void HitMoleR(EventButton&) { hitMole(MoleTypes::Right); }

  // The mallet must be selected, not just carried, or the tap does nothing at all. A wrong hit
  // sets the count to 0 and does not itself count as a new first hit: after Left, Right, Left the
  // row is empty, although it starts with Left, and the next hit must be Left again.
  void hitMole(MoleTypes type) {
    if (ItemManager::Instance().GetSelectedItem() != Mallet) return;
    if (type == Answer[currentIndex]) {
      // The count goes up before the test, so the fifth right hit makes it 5, equal to the length,
      // and ends the game here. std::ssize is signed, like currentIndex, so the comparison mixes
      // no signs.
      if (++currentIndex == std::ssize(Answer)) {
        ItemManager::Instance().RemoveItem(Mallet);
        // Saved before the animation starts, so whatever is drawn during or after it already finds
        // the game solved.
        DataManager::Instance().SaveFlagStatus(MolesHit, LogicStatus::Clear);
        currentType = MoleTypes::None;
        Animate(moleAnimeList);
        return;
      }
      SoundManager::Play("switch");
    } else {
      SoundManager::Play("incorrect");
      currentIndex = 0;
    }
    // Right or wrong, the mole that was hit is the one shown; only the sound and the count tell
    // the two apart.
    currentType = type;
    UpdateScreen();
  }

  SpriteName defaultSpriteName;
  SpriteName leftSpriteName;
  SpriteName middleSpriteName;
  SpriteName rightSpriteName;
  SpriteName itemOnSpriteName;
  SpriteName itemOffSpriteName;
  EventButton* moleLButton = nullptr;
  EventButton* moleCButton = nullptr;
  EventButton* moleRButton = nullptr;
  AnimeParam moleAnimeList;
  MoleTypes currentType = MoleTypes::None;
  int currentIndex = 0;
};

// The coin machine: the coins go in one after the other, and each drops a prize into the tray.
class Prellick_04_01_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultSpriteName", defaultSpriteName);
    settings.Required("sHookOnSpriteName", sHookOnSpriteName);
    settings.Required("dartOnSpriteName", dartOnSpriteName);
    settings.Required("bulbOnSpriteName", bulbOnSpriteName);
    settings.Required("useCoin1Param", useCoin1Param);
    settings.Required("useCoin2Param", useCoin2Param);
    settings.Required("useCoin3Param", useCoin3Param);
    settings.Required("getSHookParam", getSHookParam);
    settings.Required("getDartParam", getDartParam);
    settings.Required("getBulbParam", getBulbParam);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useCoin1Param.UseButton, &Prellick_04_01_04_Manager::UseCoin1);
    AddClickHandler(useCoin2Param.UseButton, &Prellick_04_01_04_Manager::UseCoin2);
    AddClickHandler(useCoin3Param.UseButton, &Prellick_04_01_04_Manager::UseCoin3);
    AddClickHandler(getSHookParam.GetButton, &Prellick_04_01_04_Manager::GetShook);
    AddClickHandler(getDartParam.GetButton, &Prellick_04_01_04_Manager::GetDart);
    AddClickHandler(getBulbParam.GetButton, &Prellick_04_01_04_Manager::GetBulb);
  }

  void UpdateScreen() override {
    const bool u1 = Done(useCoin1Param);
    const bool u2 = Done(useCoin2Param);
    const bool u3 = Done(useCoin3Param);
    // The first condition that holds picks the picture, so prizes waiting together come out in
    // order. With two coins in and nothing taken, the S-hook shows; once it is taken, the dart
    // does.
    const SpriteName& shown = SetPicture({{u1 && !Done(getSHookParam), sHookOnSpriteName},
                                          {u2 && !Done(getDartParam), dartOnSpriteName},
                                          {u3 && !Done(getBulbParam), bulbOnSpriteName}},
                                         defaultSpriteName);
    // One slot is open at a time, each waiting for the coin before it. The prizes play no part in
    // this: the second coin can go in while the S-hook still lies in the tray.
    SetShown(useCoin1Param.UseButton, !u1);
    SetShown(useCoin2Param.UseButton, u1 && !u2);
    SetShown(useCoin3Param.UseButton, u1 && u2 && !u3);
    // Each prize's button follows the picture just chosen, so no prize can be taken while another
    // is on show. This compares sprite names, so the four pictures need different ones.
    SetShown(getSHookParam.GetButton, shown == sHookOnSpriteName);
    SetShown(getDartParam.GetButton, shown == dartOnSpriteName);
    SetShown(getBulbParam.GetButton, shown == bulbOnSpriteName);
  }

  void UseCoin1(EventButton& tapped) { ClickUseButton(useCoin1Param, tapped); }
  void UseCoin2(EventButton& tapped) { ClickUseButton(useCoin2Param, tapped); }
  void UseCoin3(EventButton& tapped) { ClickUseButton(useCoin3Param, tapped); }
  void GetShook(EventButton& tapped) { ClickGetButton(getSHookParam, tapped); }
  void GetDart(EventButton& tapped) { ClickGetButton(getDartParam, tapped); }
  void GetBulb(EventButton& tapped) { ClickGetButton(getBulbParam, tapped); }

  SpriteName defaultSpriteName;
  SpriteName sHookOnSpriteName;
  SpriteName dartOnSpriteName;
  SpriteName bulbOnSpriteName;
  // Each coin has its own use parameter and each prize its own get parameter. Their Done state is
  // all that UpdateScreen goes by; the room keeps no count of coins.
  UseParam useCoin1Param;
  UseParam useCoin2Param;
  UseParam useCoin3Param;
  GetParam getSHookParam;
  GetParam getDartParam;
  GetParam getBulbParam;
};

// The train's button behind the panel: one push, and the train sets off round the track.
class Prellick_04_01_05_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("buttonOnSpriteName", buttonOnSpriteName);
    settings.Required("buttonOffSpriteName", buttonOffSpriteName);
    settings.Required("animeImageNames", animeImageNames);
    settings.Required("trainImage", trainImage);
    settings.Required("eventButton", eventButton);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(eventButton, &Prellick_04_01_05_01_Manager::Push);
  }

  void UpdateScreen() override {
    SetPicture(Clear(TrainSent) ? buttonOnSpriteName : buttonOffSpriteName);
    SetShown(eventButton, not Clear(TrainSent));
    // The train's image belongs to the run alone, so each redraw hides it, including the one that
    // ends AnimeTrain.
    SetShown(trainImage, false);
  }

  void Push(EventButton& tapped) {
    // The flag is cleared before the run starts, so the push already counts while the train is
    // moving. The button is then hidden by hand, as the redraw that would do it comes only after
    // the run, and a second push must not start another.
    ClearFlag(TrainSent, tapped);
    SetShown(eventButton, false);
    StartRoutine(AnimeTrain());
  }

  // A coroutine: it is suspended while the train runs, and the redraw after it hides the train and
  // shows the button as pushed. RunTrain is handed the room's own members, which stay in place
  // while it is suspended.
  Routine AnimeTrain() {
    co_await RunTrain(RoomImage(), *trainImage, animeImageNames, 2, 3);
    UpdateScreen();
  }

  SpriteName buttonOnSpriteName;
  SpriteName buttonOffSpriteName;
  std::vector<SpriteName> animeImageNames;
  Image* trainImage = nullptr;
  EventButton* eventButton = nullptr;
};

}  // namespace

// The room classes are in an unnamed namespace, so this function is how the rest of the game gets
// at them. A new railway room has to be added to this list.
void AddRailwayViews(ComponentTable& table) {
  table.Add<Prellick_04_Manager, Prellick_04_01_Manager, Prellick_04_01_03_Manager, Prellick_04_01_04_Manager,
            Prellick_04_01_05_01_Manager>();
}

}  // namespace brockwen::prellick
