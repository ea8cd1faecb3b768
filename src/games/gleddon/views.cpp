// The dressing room's views: the mirror table, the hat shelf and wardrobe, and the conjurer's trick table.

#include <array>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "games/gleddon/gleddon.h"
#include "rooms/answer_sheet.h"
#include "rooms/get_rooms.h"
#include "rooms/move_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::gleddon {
namespace {

// A locked thing tapped without its item rattles, so that it plainly answers "not yet".
bool RattlesWithout(ItemTypes item) {
  if (ItemManager::Instance().GetSelectedItem() == item) return false;
  SoundManager::Play("metal");
  return true;
}

// Under the mirror table: a dark cupboard that the torch lights, beside the drawer with the mirror's lock.
class Gleddon_01_01_02_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("logicParam", logicParam);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    logicParam.Show();
  }

  LogicParam logicParam;
};

// The doves' cage: a big perch and a small one. With both doves home, its tray can be pulled out.
class Gleddon_01_01_02_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("offSpriteName", offSpriteName);
    settings.Required("bSpriteName", bSpriteName);
    settings.Required("sSpriteName", sSpriteName);
    settings.Required("onSpriteName", onSpriteName);
    settings.Required("useBigParam", useBigParam);
    settings.Required("useSmallParam", useSmallParam);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useBigParam.UseButton, &Gleddon_01_01_02_01_Room::UseBig);
    AddClickHandler(useSmallParam.UseButton, &Gleddon_01_01_02_01_Room::UseSmall);
  }

  void UpdateScreen() override {
    const bool big = Done(useBigParam);
    const bool small = Done(useSmallParam);
    SetPicture({{big && small, onSpriteName}, {big, bSpriteName}, {small, sSpriteName}}, offSpriteName);
    SetShown(useBigParam.UseButton, !big);
    SetShown(useSmallParam.UseButton, !small);
    SetShown(zoomButton, big && small);
  }

  void UseBig(EventButton& tapped) { ClickUseButton(useBigParam, tapped); }
  void UseSmall(EventButton& tapped) { ClickUseButton(useSmallParam, tapped); }

  SpriteName offSpriteName;
  SpriteName bSpriteName;  // Only the big dove is home.
  SpriteName sSpriteName;  // Only the small one.
  SpriteName onSpriteName;
  UseParam useBigParam;
  UseParam useSmallParam;
  SceneObject* zoomButton = nullptr;
};

// The stage door, and the way out.
class Gleddon_01_02_Room final : public EndingRoom {
  void UseItem(EventButton& tapped) override {
    if (!RattlesWithout(useParam.ItemType)) EndingRoom::UseItem(tapped);
  }
};

// Four silk hats on the shelf, of which only one is up at a time. The second hides the wrench; the third,
// once they have been lifted in the playbill's order within one visit, Brindlow the dove.
class Gleddon_02_01_Room final : public BaseRoom {
 public:
  enum class ScreenTypes {
    AllDown,
    SilkHat1Up,
    SilkHat2Up,
    SilkHat2UpWithWrench,
    SilkHat3Up,
    SilkHat3UpWithBird,
    SilkHat4Up,
  };

 private:
  static constexpr std::array Order{4, 2, 1, 3};

  void Read(Settings& settings) override {
    settings.Required("spriteNames", spriteNames);
    settings.Check(
        "spriteNames", [this] { return spriteNames.size() == 7; },
        "seven pictures, one for each state of the hats");
    settings.Required("getWrenchParam", getWrenchParam);
    settings.Required("getBigBirdParam", getBigBirdParam);
    settings.Required("hatButton1", hatButton1);
    settings.Required("hatButton2", hatButton2);
    settings.Required("hatButton3", hatButton3);
    settings.Required("hatButton4", hatButton4);
  }

  void OnActivate() override {
    currentType = ScreenTypes::AllDown;
    currentIndex = 0;
    BaseRoom::OnActivate();
    AddClickHandler(getWrenchParam.GetButton, &Gleddon_02_01_Room::GetWrench);
    AddClickHandler(getBigBirdParam.GetButton, &Gleddon_02_01_Room::GetBigBird);
    AddClickHandler(hatButton1, &Gleddon_02_01_Room::TapHat1);
    AddClickHandler(hatButton2, &Gleddon_02_01_Room::TapHat2);
    AddClickHandler(hatButton3, &Gleddon_02_01_Room::TapHat3);
    AddClickHandler(hatButton4, &Gleddon_02_01_Room::TapHat4);
  }

  // The hats count only once the opened playbill is in the bar, and until they are solved.
  void TellAnswers(AnswerSheet& sheet) const override {
    if (!Got(OpenPlaybill) || Clear(HatsSolved)) return;
    const std::array<const EventButton*, 4> hats{hatButton1, hatButton2, hatButton3, hatButton4};
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (const int hat : Order) lock.Press(*hats.at(static_cast<std::size_t>(hat - 1)));
    lock.Entered(static_cast<int>(currentIndex));
  }

  void UpdateScreen() override {
    SetPicture(spriteNames.at(static_cast<std::size_t>(currentType)));
    SetShown(getWrenchParam.GetButton, currentType == ScreenTypes::SilkHat2UpWithWrench);
    SetShown(getBigBirdParam.GetButton, currentType == ScreenTypes::SilkHat3UpWithBird);
  }

  void TapHat1(EventButton& tapped) { tapHat(1, tapped); }
  void TapHat2(EventButton& tapped) { tapHat(2, tapped); }
  void TapHat3(EventButton& tapped) { tapHat(3, tapped); }
  void TapHat4(EventButton& tapped) { tapHat(4, tapped); }

  void tapHat(int hatIndex, EventButton& eventButton) {
    SoundManager::Play(eventButton.ClickSound());
    checkBirdLogic(hatIndex, eventButton);
    const auto raise = [this](ScreenTypes up, ScreenTypes upWithMore, bool more) {
      currentType = currentType == up ? ScreenTypes::AllDown : more ? upWithMore : up;
    };
    switch (hatIndex) {
      case 1:
        raise(ScreenTypes::SilkHat1Up, ScreenTypes::SilkHat1Up, false);
        break;
      case 2:
        raise(ScreenTypes::SilkHat2Up, ScreenTypes::SilkHat2UpWithWrench, !Done(getWrenchParam));
        break;
      case 3:
        raise(ScreenTypes::SilkHat3Up, ScreenTypes::SilkHat3UpWithBird,
              Clear(HatsSolved) && !Done(getBigBirdParam));
        break;
      default:
        raise(ScreenTypes::SilkHat4Up, ScreenTypes::SilkHat4Up, false);
        break;
    }
    UpdateScreen();
  }

  // A wrong hat sets the count back to nothing, and does not begin a new one.
  void checkBirdLogic(int hatIndex, EventButton&) {
    if (!Got(OpenPlaybill) || Clear(HatsSolved)) return;
    if (Order.at(currentIndex) != hatIndex) {
      currentIndex = 0;
      return;
    }
    if (++currentIndex == Order.size())
      DataManager::Instance().SaveFlagStatus(HatsSolved, LogicStatus::Clear);
  }

  void GetWrench(EventButton& tapped) {
    currentType = ScreenTypes::SilkHat2Up;
    ClickGetButton(getWrenchParam, tapped);
  }

  // The dove flies off with the playbill that called it.
  void GetBigBird(EventButton& tapped) {
    currentType = ScreenTypes::SilkHat3Up;
    ItemManager::Instance().RemoveItem(OpenPlaybill);
    ClickGetButton(getBigBirdParam, tapped);
  }

  std::vector<SpriteName> spriteNames;
  GetParam getWrenchParam;
  GetParam getBigBirdParam;
  EventButton* hatButton1 = nullptr;
  EventButton* hatButton2 = nullptr;
  EventButton* hatButton3 = nullptr;
  EventButton* hatButton4 = nullptr;
  ScreenTypes currentType = ScreenTypes::AllDown;
  std::size_t currentIndex = 0;
};

// The wardrobe, bolted shut. Opened, it shows its safe, which stays as its lock left it.
class Gleddon_02_02_Room final : public MoveAfterUseRoom {
  void Read(Settings& settings) override {
    MoveAfterUseRoom::Read(settings);
    settings.Required("logicParam", logicParam);
  }

  void UseItem(EventButton& tapped) override {
    if (!RattlesWithout(useParam.ItemType)) MoveAfterUseRoom::UseItem(tapped);
  }

  void UpdateScreen() override {
    MoveAfterUseRoom::UpdateScreen();
    if (Done(useParam)) {
      logicParam.Show();
    } else {
      logicParam.SetEnable(false);
    }
  }

  LogicParam logicParam;
};

// The wardrobe's coin drawer: a coin opens it onto a row of bulb switches, and the switches onto the key. The
// flap falls open and the view goes on to the switches, so that they are first met where they can be worked.
class Gleddon_02_02_03_Room final : public MoveAfterUseRoom {
  void Read(Settings& settings) override {
    MoveAfterUseRoom::Read(settings);
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void UseItem(EventButton& tapped) override {
    if (!RattlesWithout(useParam.ItemType)) MoveAfterUseRoom::UseItem(tapped);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    const bool open = Done(useParam);
    SetShown(zoomLogicArea, open && !Clear(logic));
    SetShown(zoomItemArea, open && Clear(logic));
  }

  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

// The conjurer's photograph, whose corner shows more under the lens. Each tap with the lens selected lays
// it on or takes it off again; it stays in the bar.
class Gleddon_03_01_01_Room final : public UseRoom {
  void OnActivate() override {
    scaleOn = false;
    UseRoom::OnActivate();
  }

  void UseItem(EventButton& eventButton) override {
    if (ItemManager::Instance().GetSelectedItem() != useParam.ItemType) return;
    SoundManager::Play(eventButton.ClickSound());
    scaleOn = !scaleOn;
    UpdateScreen();
  }

  void UpdateScreen() override { SetPicture(scaleOn ? useParam.AfterSpriteName : useParam.BeforeSpriteName); }

  bool scaleOn = false;
};

// The trick table with three boxes: a heart, a star and a moon, each with a keyhole of its shape. The star
// and moon boxes have a lock of their own under the lid.
class Gleddon_03_02_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName"});
    settings.Required("useRKeyParam", useRKeyParam);
    settings.Required("useYKeyParam", useYKeyParam);
    settings.Required("useBKeyParam", useBKeyParam);
    settings.Required("boxRRoom", boxRRoom);
    settings.Required("boxYRoom", boxYRoom);
    settings.Required("boxBRoom", boxBRoom);
    settings.Required("logicBParam", logicBParam);
    settings.Required("logicYParam", logicYParam);
  }

  void OnActivate() override {
    destRoom = nullptr;
    BaseRoom::OnActivate();
    AddClickHandler(getParam.GetButton, &Gleddon_03_02_Room::GetItem);
    AddClickHandler(useRKeyParam.UseButton, &Gleddon_03_02_Room::UseRedKey);
    AddClickHandler(useYKeyParam.UseButton, &Gleddon_03_02_Room::UseYellowKey);
    AddClickHandler(useBKeyParam.UseButton, &Gleddon_03_02_Room::UseBlueKey);
  }

  void UpdateScreen() override {
    SetPicture(Done(getParam) ? getParam.AfterSpriteName : getParam.BeforeSpriteName);
    getParam.Show();
    useBKeyParam.Show();
    useYKeyParam.Show();
    useRKeyParam.Show();
    ShowLockOf(useBKeyParam, logicBParam);
    ShowLockOf(useYKeyParam, logicYParam);
  }

  static void ShowLockOf(const UseParam& key, const LogicParam& lock) {
    if (Done(key)) {
      lock.Show();
    } else {
      lock.SetEnable(false);
    }
  }

  void OnAnimeEnd() override {
    if (destRoom) {
      MoveTo(destRoom);
    } else {
      UpdateScreen();
    }
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }
  void UseRedKey(EventButton& tapped) { UseKey(useRKeyParam, tapped, boxRRoom); }
  void UseYellowKey(EventButton& tapped) { UseKey(useYKeyParam, tapped, boxYRoom); }
  void UseBlueKey(EventButton& tapped) { UseKey(useBKeyParam, tapped, boxBRoom); }

  void UseKey(const UseParam& param, EventButton& eventButton, Room* moveRoom) {
    if (RattlesWithout(param.ItemType) || !TryUse(param, eventButton)) return;
    destRoom = moveRoom;
    Animate(param.AnimeParams);
  }

  GetParam getParam;
  UseParam useRKeyParam;
  UseParam useYKeyParam;
  UseParam useBKeyParam;
  Room* boxRRoom = nullptr;
  Room* boxYRoom = nullptr;
  Room* boxBRoom = nullptr;
  LogicParam logicBParam;
  LogicParam logicYParam;
  Room* destRoom = nullptr;
};

// The moon box, open: the little dove, and the lens has done its work.
class Gleddon_03_02_05_01_Room final : public GetRoom {
  void GetItem(EventButton& tapped) override {
    ItemManager::Instance().RemoveItem(Lens);
    GetRoom::GetItem(tapped);
  }
};

}  // namespace

void AddViews(ComponentTable& table) {
  table.Add<Gleddon_01_01_02_Room, Gleddon_01_01_02_01_Room, Gleddon_01_02_Room, Gleddon_02_01_Room,
            Gleddon_02_02_Room, Gleddon_02_02_03_Room, Gleddon_03_01_01_Room, Gleddon_03_02_Room,
            Gleddon_03_02_05_01_Room>();
}

}  // namespace brockwen::gleddon
