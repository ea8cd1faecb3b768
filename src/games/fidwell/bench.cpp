// The bench wall: the pump with its crank and float, and the drawer that the crank opens.

#include "engine/component_table.h"
#include "games/fidwell/fidwell.h"
#include "rooms/base_room.h"

namespace brockwen::fidwell {
namespace {

// The whole wall; the pump gets its crank, and then its float.
class Fidwell_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("handleImage", handleImage);
    settings.Required("floatImage", floatImage);
  }

  void UpdateScreen() override {
    SetPicture({{Used(Float), floatImage}, {Used(Handle), handleImage}}, defaultImage);
  }

  SpriteName defaultImage;
  SpriteName handleImage;
  SpriteName floatImage;
};

// The pump's drawer: the small panel lies clipped over the bolt of the float's hatch.
class Fidwell_04_05_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("casetOnImage", casetOnImage);
    settings.Required("casetOffImage", casetOffImage);
    settings.Required("boltOffImage", boltOffImage);
    settings.Required("getCasetParam", getCasetParam);
    settings.Required("useWrenchParam", useWrenchParam);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getCasetParam.GetButton, &Fidwell_04_05_01_Manager::GetCaset);
    AddClickHandler(useWrenchParam.UseButton, &Fidwell_04_05_01_Manager::UseWrench);
  }

  void UpdateScreen() override {
    const bool unbolted = Done(useWrenchParam);
    const SpriteName& shown = SetPicture(
        {{Got(SmallPanel) and unbolted, boltOffImage}, {Got(SmallPanel), casetOffImage}}, casetOnImage);
    SetShown(getCasetParam.GetButton, shown == casetOnImage);
    SetShown(useWrenchParam.UseButton, shown == casetOffImage);
    SetShown(zoomButton, shown == boltOffImage);
  }

  void GetCaset(EventButton& tapped) { ClickGetButton(getCasetParam, tapped); }

  void UseWrench(EventButton& tapped) {
    ClickUseButton(useWrenchParam, tapped);
    PutAwayWrenchWhenDone();
  }

  SpriteName casetOnImage;
  SpriteName casetOffImage;
  SpriteName boltOffImage;
  GetParam getCasetParam;
  UseParam useWrenchParam;
  SceneObject* zoomButton = nullptr;
};

}  // namespace

void AddBenchViews(ComponentTable& table) { table.Add<Fidwell_04_Manager, Fidwell_04_05_01_Manager>(); }

}  // namespace brockwen::fidwell
