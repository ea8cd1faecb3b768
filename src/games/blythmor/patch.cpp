// The potato patch behind its wicket gate, and the garden's far corner under the magpie's roof.

#include "core/item_manager.h"
#include "engine/component_table.h"
#include "games/blythmor/blythmor.h"
#include "rooms/logic_rooms.h"

namespace brockwen::blythmor {
namespace {

// The marked spot in the patch: the trowel digs up the loft key, and the hole is left to look into.
class Blythmor_09_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("groundImage", groundImage);
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("useParam", useParam);
    settings.Required("getParam", getParam);
    settings.Required("zoomButton", zoomButton);
    settings.RequireFields("useParam", {"UseButton"});
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_09_01_Manager::UseItem);
    AddClickHandler(getParam.GetButton, &Blythmor_09_01_Manager::GetItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }
  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{Got(LoftKey), itemOffImage}, {Used(Trowel), itemOnImage}}, groundImage);
    SetShown(useParam.UseButton, shown == groundImage);
    SetShown(getParam.GetButton, shown == itemOnImage);
    SetShown(zoomButton, shown == itemOffImage);
  }

  SpriteName groundImage;
  SpriteName itemOnImage;
  SpriteName itemOffImage;
  UseParam useParam;
  GetParam getParam;
  SceneObject* zoomButton = nullptr;
};

// The potato patch, seen over its low fence: the wicket gate shut or open, and the spot dug.
class Blythmor_09_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
  }

  void UpdateScreen() override {
    SetPicture({{Got(LoftKey), itemOffImage}, {Used(Trowel), itemOnImage}, {Clear(GateSolved), openImage}},
               closeImage);
  }

  SpriteName closeImage;
  SpriteName openImage;
  SpriteName itemOnImage;
  SpriteName itemOffImage;
};

// The wicket gate's padlock. The trowel hangs from its hasp and comes away as it opens, while it has not been
// taken yet.
class Blythmor_10_01_01_01_Manager final : public MoveAfterLogicRoom {
  void Correct() override {
    MoveAfterLogicRoom::Correct();
    if (not Got(Trowel)) ItemManager::Instance().AddItem(Trowel);
  }
};

// In front of the wicket gate, with the trowel on its hasp.
class Blythmor_10_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("onImage", onImage);
    settings.Required("offImage", offImage);
    settings.Required("logicButton", logicButton);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Got(Trowel), offImage}}, onImage);
    SetShown(logicButton, shown == onImage);
  }

  SpriteName onImage;
  SpriteName offImage;
  SceneObject* logicButton = nullptr;
};

// The far corner: the wicket gate, the bug hotel on the shed's side, and the magpie on the farmhouse roof.
class Blythmor_10_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("onImage", onImage);
    settings.Required("pickleOffImage", pickleOffImage);
    settings.Required("boltOffImage", boltOffImage);
    settings.Required("offImage", offImage);
    settings.Required("birdOffImage", birdOffImage);
  }

  // The bug hotel's bolts are the screwdriver's job there, which the tool's own flag records.
  void UpdateScreen() override {
    SetPicture({{Used(Slingshot), birdOffImage},
                {Clear(HotelOpen) and Got(Trowel), offImage},
                {Got(Trowel), pickleOffImage},
                {Clear(HotelOpen), boltOffImage}},
               onImage);
  }

  SpriteName onImage;
  SpriteName pickleOffImage;
  SpriteName boltOffImage;
  SpriteName offImage;
  SpriteName birdOffImage;
};

}  // namespace

void AddPatchViews(ComponentTable& table) {
  table.Add<Blythmor_09_01_Manager, Blythmor_09_Manager, Blythmor_10_01_01_01_Manager,
            Blythmor_10_01_01_Manager, Blythmor_10_Manager>();
}

}  // namespace brockwen::blythmor
