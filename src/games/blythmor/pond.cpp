// The front garden's pond, whose sluice lets its water out and in again, and the potting bench.

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/blythmor/blythmor.h"
#include "rooms/two_step_rooms.h"

namespace brockwen::blythmor {
namespace {

// The stone box at the bottom of the drained pond, and the speckled egg in it once its dials are right.
class Blythmor_01_01_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Blythmor_01_01_01_01_Manager::GetItem);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture(
        {{Clear(PondBoxSolved) and Got(SpeckledEgg), itemOffImage}, {Clear(PondBoxSolved), itemOnImage}},
        closeImage);
    SetShown(zoomButton, shown == closeImage);
    SetShown(getParam.GetButton, shown == itemOnImage);
  }

  SpriteName closeImage;
  SpriteName itemOnImage;
  SpriteName itemOffImage;
  SceneObject* zoomButton = nullptr;
  GetParam getParam;
};

// The pond: the watering can is filled while the water is in, and the bottom can be reached once it is out.
class Blythmor_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("waterInImage", waterInImage);
    settings.Required("waterOutImage", waterOutImage);
    settings.Required("zoomButtons", zoomButtons);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_01_01_Manager::UseItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Clear(WaterOut), waterOutImage}}, waterInImage);
    for (SceneObject* zoom : zoomButtons) SetShown(zoom, shown == waterOutImage);
    SetShown(useParam.UseButton, shown == waterInImage and not Got(FullCan));
  }

  SpriteName waterInImage;
  SpriteName waterOutImage;
  std::vector<SceneObject*> zoomButtons;
  UseParam useParam;
};

// The sluice: the key fits its square socket, and each turn lets the water out or in, in sight of the pond.
class Blythmor_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("animeWaterInImages", animeWaterInImages);
    settings.Required("animeWaterOutImages", animeWaterOutImages);
    settings.Required("eventButton", eventButton);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_01_02_Manager::UseItem);
    AddClickHandler(eventButton, &Blythmor_01_02_Manager::TurnHandle);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void TurnHandle(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    const bool out = Clear(WaterOut);
    DataManager::Instance().SaveFlagStatus(WaterOut, out ? LogicStatus::None : LogicStatus::Clear);
    Animate(out ? animeWaterInImages : animeWaterOutImages);
  }

  void UpdateScreen() override {
    const bool fitted = Used(SluiceKey);
    SetPicture(fitted ? afterImage : beforeImage);
    SetShown(eventButton, fitted);
    SetShown(useParam.UseButton, not fitted);
  }

  SpriteName beforeImage;
  SpriteName afterImage;
  AnimeParam animeWaterInImages;
  AnimeParam animeWaterOutImages;
  EventButton* eventButton = nullptr;
  UseParam useParam;
};

// The pond wall, with the key in the sluice and the water in or out.
class Blythmor_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterWaterInImage", afterWaterInImage);
    settings.Required("afterWaterOutImage", afterWaterOutImage);
  }

  void UpdateScreen() override {
    SetPicture(
        {{Used(SluiceKey) and Clear(WaterOut), afterWaterOutImage}, {Used(SluiceKey), afterWaterInImage}},
        beforeImage);
  }

  SpriteName beforeImage;
  SpriteName afterWaterInImage;
  SpriteName afterWaterOutImage;
};

// The brambles over the bench's end: cut, they give up a tiny key and show the old sign they hid.
class Blythmor_02_02_03_Manager final : public GetAfterUseWithWayOnRoom {};

// The potting bench wall: the crowbar and the shaft lie there, and the brambles are cut.
class Blythmor_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("ironBarOffImage", ironBarOffImage);
    settings.Required("handleBarOffImage", handleBarOffImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("afterOnImage", afterOnImage);
    settings.Required("afterOffImage", afterOffImage);
  }

  void UpdateScreen() override {
    SetPicture({{Got(TinyKey), afterOffImage},
                {Used(Sickle), afterOnImage},
                {Got(Crowbar) and Got(SluiceShaft), itemOffImage},
                {Got(Crowbar), ironBarOffImage},
                {Got(SluiceShaft), handleBarOffImage}},
               itemOnImage);
  }

  SpriteName itemOnImage;
  SpriteName ironBarOffImage;
  SpriteName handleBarOffImage;
  SpriteName itemOffImage;
  SpriteName afterOnImage;
  SpriteName afterOffImage;
};

}  // namespace

void AddPondViews(ComponentTable& table) {
  table.Add<Blythmor_01_01_01_01_Manager, Blythmor_01_01_Manager, Blythmor_01_02_Manager, Blythmor_01_Manager,
            Blythmor_02_02_03_Manager, Blythmor_02_Manager>();
}

}  // namespace brockwen::blythmor
