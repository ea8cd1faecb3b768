// The workshop behind the shutter: the hoist and the robot on its stand, the gear door, the lockers, and the
// tamsolt's roost up under the roof.

#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"
#include "games/larrick/larrick.h"
#include "rooms/use_rooms.h"

namespace brockwen::larrick {
namespace {

// The robot stands at the hoist from the crank's turn until it walks off to the exit, with its arm and
// beacon.
bool RobotAtHoist() { return Used(Crank) and not(Used(Arm) and Used(Beacon)); }

// The hoist wall: the cable in its socket, the sling on the hook, the crank, and the robot it brought over.
class Larrick_06_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgCode", imgCode);
    settings.Required("imgRope", imgRope);
    settings.Required("imgHandle", imgHandle);
    settings.Required("imgFoot", imgFoot);
    settings.Required("imgRobot", imgRobot);
    settings.Required("sprHandleOn", sprHandleOn);
    settings.Required("sprHandleOff", sprHandleOff);
    settings.Required("sprGearOn", sprGearOn);
    settings.Required("sprGearOff", sprGearOff);
    settings.Required("sprArmOn", sprArmOn);
    settings.Required("sprFootOn", sprFootOn);
  }

  void UpdateScreen() override {
    SetShown(imgCode, Used(Cable));
    SetShown(imgRope, Used(Sling));
    Overlay(*imgHandle, Used(Cable) and Used(Sling), Used(Crank) ? sprHandleOn : sprHandleOff);
    Overlay(*imgFoot, Used(Crank), Got(Gear) ? sprGearOff : sprGearOn);
    Overlay(*imgRobot, RobotAtHoist(), Used(Arm) ? sprArmOn : sprFootOn);
  }

  SceneObject* imgCode = nullptr;
  SceneObject* imgRope = nullptr;
  Image* imgHandle = nullptr;
  Image* imgFoot = nullptr;
  Image* imgRobot = nullptr;
  SpriteName sprHandleOn;
  SpriteName sprHandleOff;
  SpriteName sprGearOn;
  SpriteName sprGearOff;
  SpriteName sprArmOn;
  SpriteName sprFootOn;
};

// The hoist's socket: the cable goes in, and the hoist hums once the sling hangs on its hook too.
class Larrick_06_01_Manager final : public UseRoom {
  void UseItem(EventButton& tapped) override {
    if (!UsedItem(useParam)) return;
    SoundManager::Play(tapped.ClickSound());
    if (Used(Sling)) {
      Animate(useParam.AnimeParams);
    } else {
      UpdateScreen();
    }
  }
};

// The hoist's crank box, which stays shut until the hoist has its power and its sling.
class Larrick_06_02_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("imgClose", imgClose);
  }

  void UpdateScreen() override {
    if (Used(Sling) and Used(Cable)) return UseRoom::UpdateScreen();
    SetPicture(imgClose);
    SetShown(useParam.UseButton, false);
  }

  SpriteName imgClose;
};

// The robot's stand beside the spare-parts case: the cord that ties the case shut, and the robot's empty
// shoulder.
class Larrick_06_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprRopeOn", sprRopeOn);
    settings.Required("sprRopeOff", sprRopeOff);
    settings.Required("sprGearOn", sprGearOn);
    settings.Required("sprGearOff", sprGearOff);
    settings.Required("sprArmOn", sprArmOn);
    settings.Required("sprFootOn", sprFootOn);
    settings.Required("imgFoot", imgFoot);
    settings.Required("imgRobot", imgRobot);
    settings.Required("useScissorsParam", useScissorsParam);
    settings.RequireFields("useScissorsParam", {"UseButton"});
    settings.Required("useArmParam", useArmParam);
    settings.RequireFields("useArmParam", {"UseButton"});
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useScissorsParam.UseButton, &Larrick_06_03_Manager::UseScissors);
    AddClickHandler(useArmParam.UseButton, &Larrick_06_03_Manager::UseArm);
  }

  void UpdateScreen() override {
    const bool cut = Done(useScissorsParam);
    SetPicture(cut ? sprRopeOff : sprRopeOn);
    SetShown(useScissorsParam.UseButton, !cut);
    Overlay(*imgFoot, Used(Crank), Got(Gear) ? sprGearOff : sprGearOn);
    const bool robot = RobotAtHoist();
    Overlay(*imgRobot, robot, Used(Arm) ? sprArmOn : sprFootOn);
    SetShown(useArmParam.UseButton, robot and not Used(Arm));
  }

  void OnAnimeStart() override {
    SetShown(imgFoot, false);
    SetShown(imgRobot, false);
  }

  // The cord snaps in its frames only when the hoist has power to pull it taut.
  void UseScissors(EventButton& tapped) { UseThen(useScissorsParam, tapped, Used(Cable)); }
  // With its beacon calling from the exit, the robot walks off as soon as it has both arms.
  void UseArm(EventButton& tapped) { UseThen(useArmParam, tapped, Used(Beacon)); }

  void UseThen(const UseParam& param, EventButton& tapped, bool animated) {
    if (!UsedItem(param)) return;
    SoundManager::Play(tapped.ClickSound());
    if (animated) {
      Animate(param.AnimeParams);
    } else {
      UpdateScreen();
    }
  }

  SpriteName sprRopeOn;
  SpriteName sprRopeOff;
  SpriteName sprGearOn;
  SpriteName sprGearOff;
  SpriteName sprArmOn;
  SpriteName sprFootOn;
  Image* imgFoot = nullptr;
  Image* imgRobot = nullptr;
  UseParam useScissorsParam;
  UseParam useArmParam;
};

// The gear door: a screwed cover, the empty axle behind it, and the shutter that the gear winds up.
class Larrick_07_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgOpen", imgOpen);
    settings.Required("imgCover", imgCover);
    settings.Required("sprGearOn", sprGearOn);
    settings.Required("sprGearOff", sprGearOff);
  }

  void UpdateScreen() override {
    SetShown(imgOpen, Used(Gear));
    Overlay(*imgCover, Clear(GearCoverOff), Used(Gear) ? sprGearOn : sprGearOff);
  }

  SceneObject* imgOpen = nullptr;
  Image* imgCover = nullptr;
  SpriteName sprGearOn;
  SpriteName sprGearOff;
};

// The gear door's cover, and the axle that lacks its gear.
class Larrick_07_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("gearOffImage", gearOffImage);
    settings.Required("gearOnImage", gearOnImage);
    settings.Required("useDriverParam", useDriverParam);
    settings.RequireFields("useDriverParam", {"UseButton"});
    settings.Required("useGearParam", useGearParam);
    settings.RequireFields("useGearParam", {"UseButton"});
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useDriverParam.UseButton, &Larrick_07_01_Manager::UseDriver);
    AddClickHandler(useGearParam.UseButton, &Larrick_07_01_Manager::UseGear);
  }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{Used(Gear), gearOnImage}, {Clear(GearCoverOff), gearOffImage}}, closeImage);
    SetShown(useDriverParam.UseButton, shown == closeImage);
    SetShown(useGearParam.UseButton, shown == gearOffImage);
  }

  void UseDriver(EventButton& tapped) { ClickUseButton(useDriverParam, tapped); }
  void UseGear(EventButton& tapped) { ClickUseButton(useGearParam, tapped); }

  SpriteName closeImage;
  SpriteName gearOffImage;
  SpriteName gearOnImage;
  UseParam useDriverParam;
  UseParam useGearParam;
};

// The lockers: the left and the right one open by their locks.
class Larrick_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgLeftOff", imgLeftOff);
    settings.Required("imgRightOff", imgRightOff);
  }

  void UpdateScreen() override {
    SetShown(imgLeftOff, Clear(LeftLockerSolved));
    SetShown(imgRightOff, Clear(RightLockerSolved));
  }

  SceneObject* imgLeftOff = nullptr;
  SceneObject* imgRightOff = nullptr;
};

// A locker with a lock of its own: shut until the lock is solved, then open on what it holds, with its lock's
// lamp gone dark and what is stuck inside its door.
class Larrick_08_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("logicType", logicType);
    settings.Required("sprClose", sprClose);
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprItemOff", sprItemOff);
    settings.Required("imgLockOff", imgLockOff);
    settings.Required("zoomButton", zoomButton);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.Required("metButtons", metButtons);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getParam.GetButton, &Larrick_08_01_01_Manager::GetItem);
  }

  void UpdateScreen() override {
    const bool open = Clear(logicType);
    const SpriteName& shown = SetPicture({{!open, sprClose}, {Done(getParam), sprItemOff}}, sprItemOn);
    SetShown(imgLockOff, open);
    SetShown(zoomButton, shown == sprClose);
    SetShown(getParam.GetButton, shown == sprItemOn);
    for (SceneObject* met : metButtons) SetShown(met, shown != sprClose);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  LogicFlags logicType = LogicFlags::None;
  SpriteName sprClose;
  SpriteName sprItemOn;
  SpriteName sprItemOff;
  SceneObject* imgLockOff = nullptr;
  SceneObject* zoomButton = nullptr;
  GetParam getParam;
  std::vector<SceneObject*> metButtons;
};

// The middle locker has no lock: it opens at a tap, and swings shut again when the player steps back.
class Larrick_08_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprItemOff", sprItemOff);
    settings.Required("openButton", openButton);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.Required("metButton", metButton);
  }

  void OnActivate() override {
    openLocker = false;
    BaseRoom::OnActivate();
    AddClickHandler(getParam.GetButton, &Larrick_08_01_03_Manager::GetItem);
    AddClickHandler(openButton, &Larrick_08_01_03_Manager::OpenDoor);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{!openLocker, sprClose}, {Got(Sling), sprItemOff}}, sprItemOn);
    SetShown(openButton, !openLocker);
    SetShown(getParam.GetButton, shown == sprItemOn);
    SetShown(metButton, openLocker);
  }

  void OpenDoor(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    openLocker = true;
    UpdateScreen();
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  SpriteName sprClose;
  SpriteName sprItemOn;
  SpriteName sprItemOff;
  EventButton* openButton = nullptr;
  GetParam getParam;
  SceneObject* metButton = nullptr;
  bool openLocker = false;  // For this visit.
};

// The roost under the roof: the tamsolt comes home to it once its heart cell is back, with the bulb it keeps.
class Larrick_12_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgTamsolt", imgTamsolt);
    settings.Required("sprDefault", sprDefault);
    settings.Required("sprBulbOn", sprBulbOn);
    settings.Required("sprBulbOff", sprBulbOff);
    settings.Optional("zoomHeartButton", zoomHeartButton);
  }

  void UpdateScreen() override {
    const bool home = Used(HeartCell);
    SetPicture({{!home, sprDefault}, {Got(Bulb), sprBulbOff}}, sprBulbOn);
    SetShown(imgTamsolt, home);
    SetShown(zoomHeartButton, home);
  }

  SceneObject* imgTamsolt = nullptr;
  SpriteName sprDefault;
  SpriteName sprBulbOn;
  SpriteName sprBulbOff;
  SceneObject* zoomHeartButton = nullptr;
};

}  // namespace

void AddWorkshopViews(ComponentTable& table) {
  table.Add<Larrick_06_Manager, Larrick_06_01_Manager, Larrick_06_02_Manager, Larrick_06_03_Manager,
            Larrick_07_Manager, Larrick_07_01_Manager, Larrick_08_Manager, Larrick_08_01_01_Manager,
            Larrick_08_01_03_Manager, Larrick_12_Manager>();
}

}  // namespace brockwen::larrick
