#include "core/item_manager.h"
#include "games/nimbrel/nimbrel.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::nimbrel {
namespace {

// The red door, and the way out.
class Nimbrel_01_03_Room final : public EndingRoom {};

// The desk: a cat to wake with its mouse, and a cupboard that stays open once its lock is solved.
class Nimbrel_03_Room final : public UseRoom {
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

// The chest of drawers, which lacks its knobs: from the top, a square, a triangle and a circle.
class Nimbrel_04_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("itemOnImageName", itemOnImageName);
    settings.Required("itemOffImageName", itemOffImageName);
    settings.Required("onlyCircleImageName", onlyCircleImageName);
    settings.Required("onlySquareImageName", onlySquareImageName);
    settings.Required("csImageName", csImageName);
    settings.Required("stImageName", stImageName);
    settings.Required("topNobParam", topNobParam);
    settings.Required("midNobParam", midNobParam);
    settings.Required("btmNobParam", btmNobParam);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(topNobParam.UseButton, &Nimbrel_04_Room::UseTopNob);
    AddClickHandler(midNobParam.UseButton, &Nimbrel_04_Room::UseMidNob);
    AddClickHandler(btmNobParam.UseButton, &Nimbrel_04_Room::UseBtmNob);
  }

  // No picture has the triangle without the square, which the scene makes the player fit first.
  void UpdateScreen() override {
    const bool square = Done(topNobParam);
    const bool triangle = Done(midNobParam);
    const bool circle = Done(btmNobParam);
    SetPicture({{square && triangle && circle, itemOnImageName},
                {square && circle, csImageName},
                {square && triangle, stImageName},
                {circle, onlyCircleImageName},
                {square, onlySquareImageName}},
               itemOffImageName);
    topNobParam.Show();
    midNobParam.Show();
    btmNobParam.Show();
  }

  void UseTopNob(EventButton& tapped) { ClickUseButton(topNobParam, tapped); }
  void UseMidNob(EventButton& tapped) { ClickUseButton(midNobParam, tapped); }
  void UseBtmNob(EventButton& tapped) { ClickUseButton(btmNobParam, tapped); }

  SpriteName itemOnImageName;
  SpriteName itemOffImageName;
  SpriteName onlyCircleImageName;
  SpriteName onlySquareImageName;
  SpriteName csImageName;  // Circle and square.
  SpriteName stImageName;  // Square and triangle.
  UseParam topNobParam;
  UseParam midNobParam;
  UseParam btmNobParam;
};

// The key behind the wall panel. The sketch that led here has then done its work.
class Nimbrel_04_04_Room final : public GetRoom {
  void GetItem(EventButton& tapped) override {
    ItemManager::Instance().RemoveItem(UnfoldedPaper);
    GetRoom::GetItem(tapped);
  }
};

}  // namespace

void AddViews(ComponentTable& table) {
  table.Add<Nimbrel_01_03_Room, Nimbrel_03_Room, Nimbrel_04_Room, Nimbrel_04_04_Room>();
}

}  // namespace brockwen::nimbrel
