// The three walled sides of the garden: the shed and the tower, the pool and the tent, the gate.

#include "core/item_manager.h"
#include "engine/component_table.h"
#include "games/ashdrel/ashdrel.h"
#include "games/ashdrel/jump_room.h"
#include "rooms/get_rooms.h"
#include "rooms/logic_rooms.h"
#include "rooms/tool.h"
#include "rooms/use_rooms.h"

namespace brockwen::ashdrel {
namespace {

// The spanner has two jobs, in either order.
void PutAwaySpannerWhenDone() { PutAwayWhenDone(Spanner, {PlateUnbolted, LanceUnbolted}); }

// The hoe by the shed, and the tower's niche as it is uncovered.
class Ashdrel_01_01_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("ropeOnSprite", ropeOnSprite);
    settings.Required("ropeOffSprite", ropeOffSprite);
    settings.Required("openSprite", openSprite);
  }

  void UpdateScreen() override {
    SetPicture({{Clear(PlateUnbolted), openSprite},
                {Got(Rope), ropeOffSprite},
                {Used(Shears), ropeOnSprite},
                {Done(getParam), getParam.AfterSpriteName}},
               getParam.BeforeSpriteName);
    SetShown(getParam.GetButton, !Done(getParam));
  }

  SpriteName ropeOnSprite;
  SpriteName ropeOffSprite;
  SpriteName openSprite;
};

// Inside the shed, with its cupboard shut or open.
class Ashdrel_01_01_01_Manager final : public LogicSingleRoom {};

// The niche: ivy over a rope, and the rope over a plate.
class Ashdrel_01_01_03_Manager final : public GetAfterUseRoom {
  void Read(Settings& settings) override {
    GetAfterUseRoom::Read(settings);
    settings.Required("openSprite", openSprite);
    settings.Optional("afterGetUI", afterGetUI);
  }

  void UpdateScreen() override {
    GetAfterUseRoom::UpdateScreen();
    if (Clear(PlateUnbolted)) SetPicture(openSprite);
    SetShown(afterGetUI, Done(getParam));
  }

  SpriteName openSprite;
  SceneObject* afterGetUI = nullptr;
};

// The bolted plate, and the key behind it.
class Ashdrel_01_01_03_01_Manager final : public GetAfterUseRoom {
  void UseItem(EventButton& eventButton) override {
    GetAfterUseRoom::UseItem(eventButton);
    PutAwaySpannerWhenDone();
  }
};

// The pool and the tent.
class Ashdrel_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("afterOnSprite", afterOnSprite);
    settings.Required("afterOffSprite", afterOffSprite);
    settings.Required("lancerOffSprite", lancerOffSprite);
  }

  void UpdateScreen() override {
    SetPicture({{Got(Lance), lancerOffSprite}, {Got(Moon), afterOffSprite}, {Used(Diamond), afterOnSprite}},
               beforeSprite);
  }

  SpriteName beforeSprite;
  SpriteName afterOnSprite;
  SpriteName afterOffSprite;
  SpriteName lancerOffSprite;
};

// The frog prince.
class Ashdrel_01_02_02_Manager final : public JumpRoom {};

// The lance in its clamps. The use hides its hotspot, so the lance is handed out only once.
class Ashdrel_01_02_03_01_Manager final : public UseRoom {
  void UseItem(EventButton& eventButton) override {
    UseRoom::UseItem(eventButton);
    PutAwaySpannerWhenDone();
    if (Clear(LanceUnbolted)) ItemManager::Instance().AddItem(Lance);
  }
};

// The tent's chest: a key, and under it a page to look at.
class Ashdrel_01_02_03_02_Manager final : public GetAfterLogicRoom {
  void Read(Settings& settings) override {
    GetAfterLogicRoom::Read(settings);
    settings.Optional("zoomArrow", zoomArrow);
  }

  void UpdateScreen() override {
    GetAfterLogicRoom::UpdateScreen();
    SetShown(zoomArrow, Done(logicParam) && Done(getParam));
  }

  SceneObject* zoomArrow = nullptr;
};

// The front of the keep.
class Ashdrel_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeSprite", closeSprite);
    settings.Required("openOnSprite", openOnSprite);
    settings.Required("openOffSprite", openOffSprite);
    settings.Optional("moonImage", moonImage);
    settings.Optional("starImage", starImage);
    settings.Optional("doorZoom", doorZoom);
  }

  void UpdateScreen() override {
    SetPicture({{Got(Ladle), openOffSprite}, {Used(GateKey), openOnSprite}}, closeSprite);
    SetShown(starImage, Used(GateKey) and Used(Star));
    SetShown(moonImage, Used(GateKey) and Used(Moon));
    SetShown(doorZoom, Used(GateKey));
  }

  SpriteName closeSprite;
  SpriteName openOnSprite;
  SpriteName openOffSprite;
  SceneObject* moonImage = nullptr;
  SceneObject* starImage = nullptr;
  SceneObject* doorZoom = nullptr;
};

// The porch: a ladle to take, and the door that the star and the moon open.
class Ashdrel_01_03_02_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("openAnimeParamList", openAnimeParamList);
    settings.Optional("moonImage", moonImage);
    settings.Optional("starImage", starImage);
    settings.Optional("openButton", openButton);
    settings.Required("directionRoom", directionRoom);
    settings.Required("useMoonParam", useMoonParam);
    settings.Required("useStarParam", useStarParam);
    settings.Required("correctAnimeParamList", correctAnimeParamList);
  }

  void OnActivate() override {
    GetRoom::OnActivate();
    moveRoom = false;
    AddClickHandler(openButton, &Ashdrel_01_03_02_Manager::OpenDoor);
    AddClickHandler(useMoonParam.UseButton, &Ashdrel_01_03_02_Manager::useMoon);
    AddClickHandler(useStarParam.UseButton, &Ashdrel_01_03_02_Manager::useStar);
  }

  void UpdateScreen() override {
    GetRoom::UpdateScreen();
    SetShown(starImage, Used(Star));
    SetShown(useStarParam.UseButton, not Used(Star));
    SetShown(moonImage, Used(Moon));
    SetShown(useMoonParam.UseButton, not Used(Moon));
    SetShown(openButton, Used(Star) and Used(Moon));
  }

  void useMoon(EventButton& tapped) { ClickUseButton(useMoonParam, tapped); }
  void useStar(EventButton& tapped) { ClickUseButton(useStarParam, tapped); }

  void ClickUseButton(const UseParam& param, EventButton& eventButton) override {
    if (!TryUse(param, eventButton)) return;
    if (Done(useMoonParam) && Done(useStarParam)) {
      GoIn(correctAnimeParamList);
    } else {
      UpdateScreen();
    }
  }

  void OpenDoor(EventButton&) { GoIn(openAnimeParamList); }

  void GoIn(const AnimeParam& frames) {
    moveRoom = true;
    Animate(frames);
  }

  void OnAnimeStart() override {
    SetShown(starImage, false);
    SetShown(moonImage, false);
  }

  void OnAnimeEnd() override {
    if (moveRoom) {
      MoveTo(directionRoom);
    } else {
      UpdateScreen();
    }
  }

  AnimeParam openAnimeParamList;
  AnimeParam correctAnimeParamList;
  SceneObject* moonImage = nullptr;
  SceneObject* starImage = nullptr;
  EventButton* openButton = nullptr;
  Room* directionRoom = nullptr;
  UseParam useMoonParam;
  UseParam useStarParam;
  bool moveRoom = false;
};

}  // namespace

void AddCourtyardViews(ComponentTable& table) {
  table.Add<Ashdrel_01_01_Manager, Ashdrel_01_01_01_Manager, Ashdrel_01_01_03_Manager,
            Ashdrel_01_01_03_01_Manager, Ashdrel_01_02_Manager, Ashdrel_01_02_02_Manager,
            Ashdrel_01_02_03_01_Manager, Ashdrel_01_02_03_02_Manager, Ashdrel_01_03_Manager,
            Ashdrel_01_03_02_Manager>();
}

}  // namespace brockwen::ashdrel
