#include "core/item_manager.h"
#include "games/torvel/torvel.h"
#include "rooms/get_rooms.h"
#include "rooms/logic_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::torvel {
namespace {

// The green door to the orchard.
class Torvel_01_02_Room final : public EndingRoom {};

// The card slot of the jam cupboard. It is the lock's answer button, and takes nothing but the card.
class Torvel_02_02_01_Button final : public LogicCheckBaseButton {
  void OnClicked() override { OnClickedFirst(); }

  void OnClickedFirst() {
    if (ItemManager::Instance().GetSelectedItem() == Card) LogicCheckBaseButton::OnClicked();
  }
};

// The lock of the jam cupboard, which keeps the card once the dials are right.
class Torvel_02_02_01_Room final : public MoveAfterLogicRoom {
  void Correct() override {
    MoveAfterLogicRoom::Correct();
    ItemManager::Instance().RemoveItem(Card);
  }
};

// The wall with the press: the winch loses its cover, gets its crank, and lets the basket down.
class Torvel_03_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("startImageName", startImageName);
    settings.Required("driverImageName", driverImageName);
    settings.Required("itemOnImageName", itemOnImageName);
    settings.Required("itemOffImageName", itemOffImageName);
    settings.Required("beforeInputArea", beforeInputArea);
    settings.Required("afterInputArea", afterInputArea);
  }

  void UpdateScreen() override {
    const bool lowered = Used(Crank);
    SetPicture(
        {{Got(RedApple), itemOffImageName}, {lowered, itemOnImageName}, {Used(Screwdriver), driverImageName}},
        startImageName);
    beforeInputArea->SetActive(!lowered);
    afterInputArea->SetActive(lowered);
  }

  SpriteName startImageName;
  SpriteName driverImageName;
  SpriteName itemOnImageName;
  SpriteName itemOffImageName;
  SceneObject* beforeInputArea = nullptr;
  SceneObject* afterInputArea = nullptr;
};

// The lowered basket: one tap takes all three apples. The scene's gates leave the bar room for them.
class Torvel_03_04_Room final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("apple2", apple2);
    settings.Required("apple3", apple3);
  }

  void ClickGetButton(const GetParam& param, EventButton& eventButton) override {
    for (const ItemTypes apple : {param.ItemType, apple2, apple3}) ItemManager::Instance().AddItem(apple);
    Animate(param.AnimeParams, eventButton);
  }

  ItemTypes apple2 = ItemTypes::None;
  ItemTypes apple3 = ItemTypes::None;
};

// The red cabinet: a keyhole above, and two doors below that each have a lock.
class Torvel_04_02_Room final : public UseAndLogicRoom {};

// Behind the cabinet's right door: the cut apples stay on the plate in return for the door key.
class Torvel_04_02_01_Room final : public GetRoom {
  void GetItem(EventButton& eventButton) override {
    for (const ItemTypes halves : {RedHalves, GreenHalves, YellowHalves}) {
      ItemManager::Instance().RemoveItem(halves);
    }
    GetRoom::GetItem(eventButton);
  }
};

}  // namespace

void AddViews(ComponentTable& table) {
  table.Add<Torvel_01_02_Room, Torvel_02_02_01_Button, Torvel_02_02_01_Room, Torvel_03_Room,
            Torvel_03_04_Room, Torvel_04_02_Room, Torvel_04_02_01_Room>();
}

}  // namespace brockwen::torvel
