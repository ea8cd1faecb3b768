// The exit wall: the console with its order of buttons and the beacon's dock, and the robot that comes to
// them.

#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/larrick/larrick.h"
#include "rooms/order_lock.h"
#include "rooms/use_rooms.h"

namespace brockwen::larrick {
namespace {

// The exit wall, where the robot stands once it has both arms and its beacon calls.
class Larrick_10_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgRobot", imgRobot);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const bool here = Used(Arm) and Used(Beacon);
    SetShown(imgRobot, here);
    SetShown(zoomButton, here);
  }

  SceneObject* imgRobot = nullptr;
  SceneObject* zoomButton = nullptr;
};

// The console's four buttons, pressed in the order of the pistons; once solved, its drawer holds the beacon's
// tin.
class Larrick_10_01_01_Manager final : public GetAfterOrderLockRoom {};

// The beacon's dock by the exit: the beacon lights, and calls the robot over if it is whole.
class Larrick_10_01_02_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("animeMove", animeMove);
  }

  void UseItem(EventButton& tapped) override {
    if (!UsedItem(useParam)) return;
    SoundManager::Play(tapped.ClickSound());
    Animate(Used(Arm) ? animeMove : useParam.AnimeParams);
  }

  AnimeParam animeMove;
};

// The robot at the exit: a tap swings its chest open for the rest of the visit.
class Larrick_10_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("sprOpen", sprOpen);
    settings.Required("robotButton", robotButton);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    isOpen = false;
    BaseRoom::OnActivate();
    AddClickHandler(robotButton, &Larrick_10_04_Manager::TapRobot);
  }

  void UpdateScreen() override {
    SetPicture(isOpen ? sprOpen : sprClose);
    SetShown(zoomButton, isOpen);
    SetShown(robotButton, !isOpen);
  }

  void TapRobot(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = !isOpen;
    UpdateScreen();
  }

  SpriteName sprClose;
  SpriteName sprOpen;
  EventButton* robotButton = nullptr;
  SceneObject* zoomButton = nullptr;
  bool isOpen = false;  // For this visit.
};

// The loose terminal in the robot's chest: the driver tightens it, the robot wakes and lifts the big shutter.
class Larrick_10_04_01_Manager final : public EndingRoom {};

}  // namespace

void AddExitViews(ComponentTable& table) {
  table.Add<Larrick_10_Manager, Larrick_10_01_01_Manager, Larrick_10_01_02_Manager, Larrick_10_04_Manager,
            Larrick_10_04_01_Manager>();
}

}  // namespace brockwen::larrick
