// The cliff with its cave, where a sunbeam falls on the fire pit, and the rock pools below the jungle.

#include "engine/component_table.h"
#include "games/tobbrin/tobbrin.h"
#include "rooms/order_lock.h"
#include "rooms/tool.h"
#include "rooms/two_step_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::tobbrin {
namespace {

// The shovel digs twice, here and in the mound by the pools, and goes from the bar after the second dig.
void PutAwayShovel() { PutAwayWhenDone(Shovel, {MoundDug, SandDug}); }

// The sand at the foot of the cliff, where something glints once it is dug.
class Tobbrin_04_01_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("imgRake", imgRake);
  }

  void UseItem(EventButton& tapped) override {
    UseRoom::UseItem(tapped);
    PutAwayShovel();
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    SetShown(imgRake, Done(useParam) and not Got(IronKey));
  }

  SceneObject* imgRake = nullptr;
};

// The crack inside the cave mouth: a plank lies by it, and laid across it leads into the cave.
class Tobbrin_04_03_01_Manager final : public UseAfterGetManager {
  void Read(Settings& settings) override {
    UseAfterGetManager::Read(settings);
    settings.Required("destRoom", destRoom);
    settings.Required("zoomArea", zoomArea);
  }

  void UpdateScreen() override {
    UseAfterGetManager::UpdateScreen();
    SetShown(zoomArea, Done(useParam));
  }

  void OnAnimeEnd() override {
    if (Done(useParam)) return MoveTo(destRoom);
    UpdateScreen();
  }

  Room* destRoom = nullptr;
  SceneObject* zoomArea = nullptr;
};

// Inside the cave: the fire pit under the hole in the roof, and the back wall, dark until the fire burns.
class Tobbrin_04_03_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgBranch", imgBranch);
    settings.Required("imgFire", imgFire);
    settings.Required("zoomBlackButton", zoomBlackButton);
    settings.Required("zoomLightButton", zoomLightButton);
  }

  void UpdateScreen() override {
    SetShown(imgFire, Clear(FireLit));
    SetShown(imgBranch, Used(Kindling) and not Clear(FireLit));
    SetShown(zoomBlackButton, not Used(Lens));
    SetShown(zoomLightButton, Used(Lens));
  }

  SceneObject* imgBranch = nullptr;
  SceneObject* imgFire = nullptr;
  SceneObject* zoomBlackButton = nullptr;
  SceneObject* zoomLightButton = nullptr;
};

// The fire pit in the sunbeam: kindling first, then the lens held in the beam.
class Tobbrin_04_03_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgBranch", imgBranch);
    settings.Required("imgFire", imgFire);
    settings.Required("usedBranchParam", usedBranchParam);
    settings.Required("usedGlassParam", usedGlassParam);
    settings.RequireFields("usedBranchParam", {"UseButton"});
    settings.RequireFields("usedGlassParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(usedBranchParam.UseButton, &Tobbrin_04_03_02_01_Manager::UseBranch);
    AddClickHandler(usedGlassParam.UseButton, &Tobbrin_04_03_02_01_Manager::UseGlass);
  }

  void UseBranch(EventButton& tapped) { ClickUseButton(usedBranchParam, tapped); }
  void UseGlass(EventButton& tapped) { ClickUseButton(usedGlassParam, tapped); }

  void UpdateScreen() override {
    const bool branch = Done(usedBranchParam);
    const bool glass = Done(usedGlassParam);
    SetShown(imgFire, glass);
    SetShown(imgBranch, branch and not glass);
    SetShown(usedBranchParam.UseButton, not branch);
    SetShown(usedGlassParam.UseButton, branch and not glass);
  }

  SceneObject* imgBranch = nullptr;
  SceneObject* imgFire = nullptr;
  UseParam usedBranchParam;
  UseParam usedGlassParam;
};

// The rock pools: a bamboo pole stuck in the sand, and a mound of sand and weed over something square.
class Tobbrin_05_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgStick", imgStick);
    settings.Required("imgCover", imgCover);
  }

  void UpdateScreen() override {
    SetShown(imgStick, not Got(Pole));
    SetShown(imgCover, not Clear(MoundDug));
  }

  SceneObject* imgStick = nullptr;
  SceneObject* imgCover = nullptr;
};

// The mound, dug away with the shovel.
class Tobbrin_05_02_Manager final : public RoomUseItemImageManager {
  void UseItem(EventButton& tapped) override {
    RoomUseItemImageManager::UseItem(tapped);
    PutAwayShovel();
  }
};

// The buried chest: four sea creatures to press, smallest first, as they lie in the big shell.
class Tobbrin_05_02_01_Manager final : public GetAfterOrderLockRoom {};

}  // namespace

void AddCliffViews(ComponentTable& table) {
  table.Add<Tobbrin_04_01_Manager, Tobbrin_04_03_01_Manager, Tobbrin_04_03_02_Manager,
            Tobbrin_04_03_02_01_Manager, Tobbrin_05_Manager, Tobbrin_05_02_Manager,
            Tobbrin_05_02_01_Manager>();
}

}  // namespace brockwen::tobbrin
