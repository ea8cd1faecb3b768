// The hearth wall: the log chest, the chopping block and the fireplace.

#include "engine/component_table.h"
#include "games/corvane/corvane.h"
#include "rooms/two_step_rooms.h"

namespace brockwen::corvane {
namespace {

// The wall follows the log from the chest to the block, the split wood to the grate, and the fire.
class Corvane_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprFloorOn", sprFloorOn);
    settings.Required("sprFloorOff", sprFloorOff);
    settings.Required("sprLogOn", sprLogOn);
    settings.Required("sprLogCut", sprLogCut);
    settings.Required("sprWoodOn", sprWoodOn);
    settings.Required("sprFireOn", sprFireOn);
  }

  void UpdateScreen() override {
    SetPicture({{Used(LitMatch), sprFireOn},
                {Used(Firewood), sprWoodOn},
                {Got(Firewood), sprFloorOff},
                {Used(Axe), sprLogCut},
                {Used(Log), sprLogOn},
                {Used(IronKey), sprFloorOff}},
               sprFloorOn);
  }

  SpriteName sprFloorOn;
  SpriteName sprFloorOff;
  SpriteName sprLogOn;
  SpriteName sprLogCut;
  SpriteName sprWoodOn;
  SpriteName sprFireOn;
};

// The log chest, seen from the hearth rug.
class Corvane_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprItemOff", sprItemOff);
  }

  void UpdateScreen() override {
    SetPicture({{not Used(IronKey), sprClose}, {Got(Log), sprItemOff}}, sprItemOn);
  }

  SpriteName sprClose;
  SpriteName sprItemOn;
  SpriteName sprItemOff;
};

// The chest's padlock and the log inside; once the log is out, its false bottom can be looked at.
class Corvane_01_01_01_Manager final : public GetAfterUseRoom {
  void Read(Settings& settings) override {
    GetAfterUseRoom::Read(settings);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    GetAfterUseRoom::UpdateScreen();
    SetShown(zoomButton, Done(getParam));
  }

  SceneObject* zoomButton = nullptr;
};

// The fireplace: split wood on the grate, the lit match to it, and an icicle held over the flames.
class Corvane_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprDefault", sprDefault);
    settings.Required("sprWood", sprWood);
    settings.Required("sprAfter", sprAfter);
    settings.Required("useWoodParam", useWoodParam);
    settings.Required("useMatchParam", useMatchParam);
    settings.Required("useIcicleParam", useIcicleParam);
    for (const char* key : {"useWoodParam", "useMatchParam", "useIcicleParam"}) {
      settings.RequireFields(key, {"UseButton"});
    }
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useWoodParam.UseButton, &Corvane_01_02_Manager::UseWood);
    AddClickHandler(useMatchParam.UseButton, &Corvane_01_02_Manager::UseMatch);
    AddClickHandler(useIcicleParam.UseButton, &Corvane_01_02_Manager::UseIcicle);
  }

  void UseWood(EventButton& tapped) { ClickUseButton(useWoodParam, tapped); }
  void UseMatch(EventButton& tapped) { ClickUseButton(useMatchParam, tapped); }
  void UseIcicle(EventButton& tapped) { ClickUseButton(useIcicleParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Used(LitMatch), sprAfter}, {Used(Firewood), sprWood}}, sprDefault);
    SetShown(useWoodParam.UseButton, shown == sprDefault);
    SetShown(useMatchParam.UseButton, shown == sprWood);
    // The icicle melts once; what it held stays in the bar.
    SetShown(useIcicleParam.UseButton, shown == sprAfter && !Done(useIcicleParam));
  }

  SpriteName sprDefault;
  SpriteName sprWood;
  SpriteName sprAfter;
  UseParam useWoodParam;
  UseParam useMatchParam;
  UseParam useIcicleParam;
};

// The chopping block: the log set on it, the axe to it, and the split wood to take.
class Corvane_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("logImage", logImage);
    settings.Required("firewoodImage", firewoodImage);
    settings.Required("useLogParam", useLogParam);
    settings.Required("useAxeParam", useAxeParam);
    settings.Required("getFirewoodParam", getFirewoodParam);
    settings.RequireFields("useLogParam", {"UseButton"});
    settings.RequireFields("useAxeParam", {"UseButton"});
    settings.RequireFields("getFirewoodParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useLogParam.UseButton, &Corvane_01_03_Manager::UseLog);
    AddClickHandler(useAxeParam.UseButton, &Corvane_01_03_Manager::UseAxe);
    AddClickHandler(getFirewoodParam.GetButton, &Corvane_01_03_Manager::GetFirewood);
  }

  void UseLog(EventButton& tapped) { ClickUseButton(useLogParam, tapped); }
  void UseAxe(EventButton& tapped) { ClickUseButton(useAxeParam, tapped); }
  void GetFirewood(EventButton& tapped) { ClickGetButton(getFirewoodParam, tapped); }

  void UpdateScreen() override {
    const bool logSet = Done(useLogParam);
    const bool chopped = Done(useAxeParam);
    const SpriteName& shown = SetPicture(
        {{logSet && !chopped, logImage}, {chopped && !Done(getFirewoodParam), firewoodImage}}, defaultImage);
    SetShown(useLogParam.UseButton, !logSet && shown == defaultImage);
    SetShown(useAxeParam.UseButton, shown == logImage);
    SetShown(getFirewoodParam.GetButton, shown == firewoodImage);
  }

  SpriteName defaultImage;
  SpriteName logImage;
  SpriteName firewoodImage;
  UseParam useLogParam;
  UseParam useAxeParam;
  GetParam getFirewoodParam;
};

}  // namespace

void AddHearthViews(ComponentTable& table) {
  table.Add<Corvane_01_Manager, Corvane_01_01_Manager, Corvane_01_01_01_Manager, Corvane_01_02_Manager,
            Corvane_01_03_Manager>();
}

}  // namespace brockwen::corvane
