#include "core/item_manager.h"
#include "games/wendrill/wendrill.h"
#include "rooms/logic_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::wendrill {
namespace {

// The front door's wall: a folded paper on the tea table, and the knob's stem in the lemon tree's pot.
class Wendrill_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("getPaperParam", getPaperParam);
    settings.RequireFields("getPaperParam", {"BeforeSpriteName", "AfterSpriteName", "GetButton"});
    settings.Required("getPart1Param", getPart1Param);
    settings.RequireFields("getPart1Param", {"AfterSpriteName"});
    settings.Optional("zoomPart1Button", zoomPart1Button);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getPaperParam.GetButton, &Wendrill_01_Room::getPaper);
  }

  void UpdateScreen() override {
    const bool paper = Got(getPaperParam.ItemType);
    const bool stem = Got(getPart1Param.ItemType);
    SetPicture({{stem, getPart1Param.AfterSpriteName}, {paper, getPaperParam.AfterSpriteName}},
               getPaperParam.BeforeSpriteName);
    SetShown(getPaperParam.GetButton, !paper);
    SetShown(zoomPart1Button, !stem);
  }

  void getPaper(EventButton& tapped) { ClickGetButton(getPaperParam, tapped); }

  GetParam getPaperParam;
  GetParam getPart1Param;
  SceneObject* zoomPart1Button = nullptr;
};

// The front door, and the way out into the street.
class Wendrill_01_02_Room final : public EndingRoom {};

// The shelf wall: the vase leaves its place, and the poster lies flat once it is pinned.
class Wendrill_02_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("onSpriteName", onSpriteName);
    settings.Required("vaseOffSpriteName", vaseOffSpriteName);
    settings.Required("tackOffSpriteName", tackOffSpriteName);
  }

  void UpdateScreen() override {
    SetPicture({{Used(Tack), tackOffSpriteName}, {Got(Vase), vaseOffSpriteName}}, onSpriteName);
  }

  SpriteName onSpriteName;
  SpriteName vaseOffSpriteName;
  SpriteName tackOffSpriteName;
};

// The tea caddy's drawer, whose lemons, leaves and cups the paper counts. The paper has then done its work.
class Wendrill_03_02_01_Room final : public MoveAfterLogicRoom {
  void Correct() override {
    for (const ItemTypes item : {Paper, OpenPaper}) {
      if (ItemManager::Instance().HaveItem(item)) ItemManager::Instance().RemoveItem(item);
    }
    MoveAfterLogicRoom::Correct();
  }
};

}  // namespace

void AddTeaRoomViews(ComponentTable& table) {
  table.Add<Wendrill_01_Room, Wendrill_01_02_Room, Wendrill_02_Room, Wendrill_03_02_01_Room>();
}

}  // namespace brockwen::wendrill
