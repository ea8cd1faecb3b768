// The sofa wall: the key on its hook, the cushion, and the writing desk whose screwed-down drawer holds a
// box with four carved buttons.

#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/corvane/corvane.h"
#include "rooms/get_rooms.h"
#include "rooms/move_rooms.h"
#include "rooms/order_lock.h"

namespace brockwen::corvane {
namespace {

class Corvane_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprBefore", sprBefore);
    settings.Required("sprAfter", sprAfter);
  }

  void UpdateScreen() override {
    SetPicture({{not Got(IronKey), sprItemOn}, {Clear(DeskUnscrewed), sprAfter}}, sprBefore);
  }

  SpriteName sprItemOn;
  SpriteName sprBefore;
  SpriteName sprAfter;
};

// The sofa's cushion lifts for one visit, and what lies under it can be taken.
class Corvane_04_02_01_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("closeImage", closeImage);
    settings.Required("upButton", upButton);
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    isCusionUp = false;
    GetRoom::OnActivate();
    AddClickHandler(upButton, &Corvane_04_02_01_Manager::CusionUp);
  }

  void CusionUp(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isCusionUp = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture(
        {{!isCusionUp, closeImage}, {Done(getParam), getParam.AfterSpriteName}}, getParam.BeforeSpriteName);
    SetShown(getParam.GetButton, shown == getParam.BeforeSpriteName);
    SetShown(upButton, shown == closeImage);
  }

  SpriteName closeImage;
  EventButton* upButton = nullptr;
  bool isCusionUp = false;
};

// The desk's drawer: screwed shut, then free to pull open for one visit.
class Corvane_04_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprBefore", sprBefore);
    settings.Required("sprAfter", sprAfter);
    settings.Required("sprOpen", sprOpen);
    settings.Required("zoomButton", zoomButton);
    settings.Required("boxButton", boxButton);
    settings.Required("openButton", openButton);
  }

  void OnActivate() override {
    isOpen = false;
    UpdateScreen();
    AddClickHandler(openButton, &Corvane_04_03_Manager::OpenDrawer);
  }

  void OpenDrawer(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{isOpen, sprOpen}, {Clear(DeskUnscrewed), sprAfter}}, sprBefore);
    SetShown(zoomButton, shown == sprBefore);
    SetShown(openButton, shown == sprAfter);
    SetShown(boxButton, shown == sprOpen);
  }

  SpriteName sprBefore;
  SpriteName sprAfter;
  SpriteName sprOpen;
  SceneObject* zoomButton = nullptr;
  SceneObject* boxButton = nullptr;
  EventButton* openButton = nullptr;
  bool isOpen = false;
};

// The drawer's screws. The screwdriver stays for its other job, and goes with the second.
class Corvane_04_03_03_Manager final : public MoveAfterUseRoom {
  void UseItem(EventButton& tapped) override {
    MoveAfterUseRoom::UseItem(tapped);
    PutAwayScrewdriverWhenDone();
  }
};

// The box in the drawer: four carved buttons pressed in order. Open, it shows a cord tied round the crank,
// which the knife cuts.
class Corvane_04_03_04_Manager final : public OrderLockRoom {
  void Read(Settings& settings) override {
    OrderLockRoom::Read(settings);
    settings.Required("getParam", getParam);
    settings.Required("useParam", useParam);
    settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName", "GetButton"});
    settings.RequireFields("useParam", {"BeforeSpriteName", "UseButton"});
  }

  void OnActivate() override {
    OrderLockRoom::OnActivate();
    AddClickHandler(getParam.GetButton, &Corvane_04_03_04_Manager::GetItem);
    AddClickHandler(useParam.UseButton, &Corvane_04_03_04_Manager::UseItem);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UseItem(EventButton& tapped) {
    ClickUseButton(useParam, tapped);
    PutAwayKnifeWhenDone();
  }

  void UpdateScreen() override {
    OrderLockRoom::UpdateScreen();
    const SpriteName* shown = &defaultImage;
    if (Clear(logicFlag)) {
      shown = &SetPicture(
          {{!Done(useParam), useParam.BeforeSpriteName}, {Done(getParam), getParam.AfterSpriteName}},
          getParam.BeforeSpriteName);
    }
    SetShown(getParam.GetButton, *shown == getParam.BeforeSpriteName);
    SetShown(useParam.UseButton, *shown == useParam.BeforeSpriteName);
  }

  GetParam getParam;
  UseParam useParam;
};

}  // namespace

void AddDeskViews(ComponentTable& table) {
  table.Add<Corvane_04_Manager, Corvane_04_02_01_Manager, Corvane_04_03_Manager, Corvane_04_03_03_Manager,
            Corvane_04_03_04_Manager>();
}

}  // namespace brockwen::corvane
