// The weather cabinet: its left side opens while the carved figure wears the hat, its right side, with the
// drawers, while it does not.

#include "core/item_manager.h"
#include "core/room_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/corvane/corvane.h"
#include "rooms/order_lock.h"
#include "rooms/two_step_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::corvane {
namespace {

class Corvane_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprRight", sprRight);
    settings.Required("sprLeftClose", sprLeftClose);
    settings.Required("sprLeftItemOn", sprLeftItemOn);
    settings.Required("sprLeftItemOff", sprLeftItemOff);
    settings.Optional("zoomLeftButton", zoomLeftButton);
    settings.Optional("zoomRightButton", zoomRightButton);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture(
        {{not Used(Hat), sprRight}, {not Clear(PanelUnscrewed), sprLeftClose}, {Got(Knife), sprLeftItemOff}},
        sprLeftItemOn);
    SetShown(zoomLeftButton, shown != sprRight);
    SetShown(zoomRightButton, shown == sprRight);
  }

  SpriteName sprRight;
  SpriteName sprLeftClose;
  SpriteName sprLeftItemOn;
  SpriteName sprLeftItemOff;
  SceneObject* zoomLeftButton = nullptr;
  SceneObject* zoomRightButton = nullptr;
};

// The top drawer: shut when the player comes from the cabinet, still open when they step back from one of
// its three compartments. Two cogs go in at the left and the right; with both, the clockwork lifts the blue
// box in the middle.
class Corvane_08_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("sprOpenOff", sprOpenOff);
    settings.Required("sprOpenLeftOn", sprOpenLeftOn);
    settings.Required("sprOpenRightOn", sprOpenRightOn);
    settings.Required("sprOpenBlue", sprOpenBlue);
    settings.Required("sprOpenRedKeyOn", sprOpenRedKeyOn);
    settings.Required("sprOpenRedKeyOff", sprOpenRedKeyOff);
    settings.Required("openButton", openButton);
    settings.Required("leftButton", leftButton);
    settings.Required("middleButton", middleButton);
    settings.Required("rightButton", rightButton);
  }

  void OnActivate() override {
    // Once a cog stands on one of its spindles the drawer stays out, as every view of the cabinet draws it.
    const std::string& previous = RoomManager::Instance().GetPreviousRoom();
    isOpen = Used(SmallCog) || Used(BigCog) || previous == "Room08_02_01_01" ||
             previous == "Room08_02_01_02" || previous == "Room08_02_01_03";
    UpdateScreen();
    AddClickHandler(openButton, &Corvane_08_02_01_Manager::OpenDrawerTop);
  }

  void OpenDrawerTop(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool left = Used(SmallCog);
    const bool right = Used(BigCog);
    const SpriteName& shown = SetPicture({{!isOpen, sprClose},
                                          {left && right && !Used(BlueKey), sprOpenBlue},
                                          {left && right && Got(RedKey), sprOpenRedKeyOff},
                                          {left && right, sprOpenRedKeyOn},
                                          {left, sprOpenLeftOn},
                                          {right, sprOpenRightOn}},
                                         sprOpenOff);
    const bool open = shown != sprClose;
    SetShown(openButton, !open);
    SetShown(leftButton, open);
    SetShown(rightButton, open);
    SetShown(middleButton, open && left && right);
  }

  SpriteName sprClose;
  SpriteName sprOpenOff;
  SpriteName sprOpenLeftOn;
  SpriteName sprOpenRightOn;
  SpriteName sprOpenBlue;
  SpriteName sprOpenRedKeyOn;
  SpriteName sprOpenRedKeyOff;
  EventButton* openButton = nullptr;
  SceneObject* leftButton = nullptr;
  SceneObject* middleButton = nullptr;
  SceneObject* rightButton = nullptr;
  bool isOpen = false;
};

// The small cog's spindle. The clockwork runs once both cogs are on.
class Corvane_08_02_01_01_Manager final : public UseRoom {
  void UseItem(EventButton& tapped) override {
    if (!UsedItem(useParam)) return;
    SoundManager::Play(tapped.ClickSound());
    if (Used(SmallCog) and Used(BigCog)) {
      Animate(useParam.AnimeParams);
    } else {
      UpdateScreen();
    }
  }
};

// The middle compartment: the blue box, and the red key in it.
class Corvane_08_02_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprBefore", sprBefore);
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprItemOff", sprItemOff);
    settings.Optional("sprAnimes", sprAnimes);
    settings.Required("getParam", getParam);
    settings.Required("useParam", useParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("redZoomButton", redZoomButton);
    settings.Required("blueZoomButton", blueZoomButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Corvane_08_02_01_03_Manager::UseItem);
    AddClickHandler(getParam.GetButton, &Corvane_08_02_01_03_Manager::GetItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }
  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{not Used(BlueKey), sprBefore}, {Got(RedKey), sprItemOff}}, sprItemOn);
    SetShown(useParam.UseButton, shown == sprBefore);
    SetShown(getParam.GetButton, shown == sprItemOn);
    SetShown(redZoomButton, shown != sprBefore);
    SetShown(blueZoomButton, true);
  }

  SpriteName sprBefore;
  SpriteName sprItemOn;
  SpriteName sprItemOff;
  std::vector<SpriteName> sprAnimes;
  GetParam getParam;
  UseParam useParam;
  SceneObject* redZoomButton = nullptr;
  SceneObject* blueZoomButton = nullptr;
};

// The panel under the drawers: four screws, and behind it the small cog. The screwdriver goes with its
// second job.
class Corvane_08_02_02_Manager final : public GetAfterUseRoom {
  void UseItem(EventButton& tapped) override {
    GetAfterUseRoom::UseItem(tapped);
    PutAwayScrewdriverWhenDone();
  }
};

// Four carved animals on the cabinet's side, pressed in order; open, it holds the big cog.
class Corvane_08_02_03_01_Manager final : public GetAfterOrderLockRoom {};

// The bottom drawer, pulled open for one visit once its knob is on.
class Corvane_08_02_05_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("openButton", openButton);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName", "GetButton"});
  }

  void OnActivate() override {
    isOpen = false;
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Corvane_08_02_05_Manager::GetItem);
    AddClickHandler(openButton, &Corvane_08_02_05_Manager::OpenBottomDrawer);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void OpenBottomDrawer(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{!isOpen, sprClose}, {Got(Screwdriver), getParam.AfterSpriteName}},
                                         getParam.BeforeSpriteName);
    SetShown(getParam.GetButton, shown == getParam.BeforeSpriteName);
    SetShown(openButton, shown == sprClose);
  }

  SpriteName sprClose;
  EventButton* openButton = nullptr;
  GetParam getParam;
  bool isOpen = false;
};

}  // namespace

void AddCabinetViews(ComponentTable& table) {
  table.Add<Corvane_08_Manager, Corvane_08_02_01_Manager, Corvane_08_02_01_01_Manager,
            Corvane_08_02_01_03_Manager, Corvane_08_02_02_Manager, Corvane_08_02_03_01_Manager,
            Corvane_08_02_05_Manager>();
}

}  // namespace brockwen::corvane
