// The tool shed with its bug hotel, and the barn: its ladder, its loft and hoist, its cellar and the way out.

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/blythmor/blythmor.h"
#include "rooms/use_rooms.h"

namespace brockwen::blythmor {
namespace {

// The bug hotel: its wire front is screwed on, and behind it a butterfly opens its wings at a tap.
class Blythmor_07_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Required("useParam", useParam);
    settings.Optional("eventButton", eventButton);
    settings.Required("animeImages", animeImages);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_07_01_01_Manager::UseItem);
    AddClickHandler(eventButton, &Blythmor_07_01_01_Manager::AnimeButterfly);
  }

  void UseItem(EventButton& tapped) {
    ClickUseButton(useParam, tapped);
    PutAwayDriverWhenDone();
  }

  void AnimeButterfly(EventButton&) { Animate(animeImages); }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Clear(HotelOpen), openImage}}, closeImage);
    SetShown(useParam.UseButton, shown == closeImage);
    SetShown(eventButton, shown == openImage);
  }

  SpriteName closeImage;
  SpriteName openImage;
  UseParam useParam;
  EventButton* eventButton = nullptr;
  AnimeParam animeImages;
};

// The shed's side: the hoist's hook on its nail, beside the bug hotel.
class Blythmor_07_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeOnImage", closeOnImage);
    settings.Required("closeOffImage", closeOffImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("getParam", getParam);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Blythmor_07_01_Manager::GetItem);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const bool taken = Got(Hook);
    if (Clear(HotelOpen)) {
      SetPicture(taken ? openOffImage : openOnImage);
    } else {
      SetPicture(taken ? closeOffImage : closeOnImage);
    }
    SetShown(getParam.GetButton, not taken);
  }

  SpriteName closeOnImage;
  SpriteName closeOffImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  GetParam getParam;
};

// The tool shed, with the sickle and the hook on its wall.
class Blythmor_07_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("onImage", onImage);
    settings.Required("sickleOnImage", sickleOnImage);
    settings.Required("hookOnImage", hookOnImage);
    settings.Required("offImage", offImage);
  }

  void UpdateScreen() override {
    SetPicture(
        {{Got(Sickle) and Got(Hook), offImage}, {Got(Sickle), hookOnImage}, {Got(Hook), sickleOnImage}},
        onImage);
  }

  SpriteName onImage;
  SpriteName sickleOnImage;
  SpriteName hookOnImage;
  SpriteName offImage;
};

// The hoist's beam in the loft: the winch crank lies on it, and the hook hangs from it once it is taken.
class Blythmor_08_01_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeOnImage", beforeOnImage);
    settings.Required("beforeOffImage", beforeOffImage);
    settings.Required("afterImage", afterImage);
    settings.Required("getParam", getParam);
    settings.Required("useParam", useParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.RequireFields("useParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_08_01_02_01_Manager::UseItem);
    AddClickHandler(getParam.GetButton, &Blythmor_08_01_02_01_Manager::GetItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }
  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const bool used = GameManager::Instance().WasItemUsed(useParam);
    const bool taken = Got(getParam.ItemType);
    SetPicture(used ? afterImage : taken ? beforeOffImage : beforeOnImage);
    SetShown(getParam.GetButton, not taken);
    SetShown(useParam.UseButton, taken and not used);
  }

  SpriteName beforeOnImage;
  SpriteName beforeOffImage;
  SpriteName afterImage;
  GetParam getParam;
  UseParam useParam;
};

// The loft, from the top of the ladder.
class Blythmor_08_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeOnImage", beforeOnImage);
    settings.Required("beforeOffImage", beforeOffImage);
    settings.Required("afterImage", afterImage);
  }

  void UpdateScreen() override {
    SetPicture({{Used(Hook), afterImage}, {Got(WinchCrank), beforeOffImage}}, beforeOnImage);
  }

  SpriteName beforeOnImage;
  SpriteName beforeOffImage;
  SpriteName afterImage;
};

// The loft's loading door, the way out: a padlock on its bar, and then the keyhole for the loft key. The key
// comes back into the bar at the use, so that a round closed during the frames can still be cleared.
class Blythmor_08_01_03_01_Manager final : public EndingRoom {
  void Read(Settings& settings) override {
    EndingRoom::Read(settings);
    settings.Required("openImage", openImage);
    settings.Required("closeImage", closeImage);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Clear(LoftDoorSolved), openImage}}, closeImage);
    SetShown(zoomButton, shown == closeImage);
    SetShown(useParam.UseButton, shown == openImage);
  }

  SpriteName openImage;
  SpriteName closeImage;
  SceneObject* zoomButton = nullptr;
};

// The barn's back corner: the ladder, chained until its padlock opens; where it leans follows the hatch.
class Blythmor_08_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("ladderOnImage", ladderOnImage);
    settings.Required("ladderOffImage", ladderOffImage);
    settings.Optional("logicButton", logicButton);
    settings.Optional("ladderButton", ladderButton);
    settings.Optional("birdHeadButton", birdHeadButton);
  }

  void UpdateScreen() override {
    const bool free = Clear(LadderSolved);
    SetPicture(free ? ladderOnImage : ladderOffImage);
    SetShown(logicButton, not free);
    SetShown(ladderButton, free and not Used(Shears));
    SetShown(birdHeadButton, Used(Shears));
  }

  SpriteName ladderOnImage;
  SpriteName ladderOffImage;
  SceneObject* logicButton = nullptr;
  SceneObject* ladderButton = nullptr;
  SceneObject* birdHeadButton = nullptr;
};

// The cellar door at the foot of the steps, shut again at every visit.
class Blythmor_08_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("openButton", openButton);
  }

  void OnActivate() override {
    isOpen = false;
    UpdateScreen();
    AddClickHandler(openButton, &Blythmor_08_02_Manager::OpenDoor);
  }

  void OpenDoor(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = true;
    if (not Clear(CellarOpened)) DataManager::Instance().SaveFlagStatus(CellarOpened, LogicStatus::Clear);
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& shown = isOpen ? openImage : closeImage;
    SetPicture(shown);
    SetShown(zoomButton, shown == openImage);
    SetShown(openButton, shown == closeImage);
  }

  SpriteName closeImage;
  SpriteName openImage;
  SceneObject* zoomButton = nullptr;
  EventButton* openButton = nullptr;
  bool isOpen = false;
};

// Inside the barn: the hatch in the floor, drawn up by the hoist's rope, stands in front of the ladder.
class Blythmor_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("ladderOnImage", ladderOnImage);
    settings.Required("ladderOffImage", ladderOffImage);
    settings.Required("handleOffImage", handleOffImage);
    settings.Required("hookOnImage", hookOnImage);
    settings.Required("eggUpImage", eggUpImage);
    settings.Required("afterImage", afterImage);
    settings.Required("ladderButton", ladderButton);
    settings.Required("basementButton", basementButton);
  }

  void UpdateScreen() override {
    const bool weighted = Used(Brick) and Used(Sandbag) and Used(IronWeight);
    const SpriteName& shown = SetPicture({{weighted and not Used(Shears), eggUpImage},
                                          {Used(Shears), afterImage},
                                          {Used(Hook), hookOnImage},
                                          {Got(WinchCrank), handleOffImage},
                                          {Clear(LadderSolved), ladderOnImage}},
                                         ladderOffImage);
    SetShown(ladderButton, shown != eggUpImage);
    SetShown(basementButton, shown == eggUpImage);
  }

  SpriteName ladderOnImage;
  SpriteName ladderOffImage;
  SpriteName handleOffImage;
  SpriteName hookOnImage;
  SpriteName eggUpImage;
  SpriteName afterImage;
  SceneObject* ladderButton = nullptr;
  SceneObject* basementButton = nullptr;
};

}  // namespace

void AddBarnViews(ComponentTable& table) {
  table.Add<Blythmor_07_01_01_Manager, Blythmor_07_01_Manager, Blythmor_07_Manager,
            Blythmor_08_01_02_01_Manager, Blythmor_08_01_02_Manager, Blythmor_08_01_03_01_Manager,
            Blythmor_08_01_Manager, Blythmor_08_02_Manager, Blythmor_08_Manager>();
}

}  // namespace brockwen::blythmor
