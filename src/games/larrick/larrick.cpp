#include "games/larrick/larrick.h"

#include "core/asset_manager.h"
#include "core/item_dialog.h"
#include "core/logic_buttons.h"
#include "core/original_manager.h"
#include "engine/component_table.h"
#include "engine/scene_object.h"
#include "engine/widgets/image.h"

namespace brockwen::larrick {
namespace {

// The beacon's tin opens with the driver, which stays in the bar: the bay has more screws for it. The beacon
// turns over to show the pins of its back.
class LarrickItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "penkiBoxButton", {BeaconTin});
    settings.Required("animeOpenPenki", animeOpenPenki);
    ReadHotspot(settings, "penkiButton", {Beacon, BeaconBack});
  }

  void Offer(Operations& operations) override {
    operations["OpenPenkiBox"] = [this] { OpenPenkiBox(); };
    operations["TapPenki"] = [this] { TurnOver(Beacon, BeaconBack); };
  }

  void OpenPenkiBox() {
    if (!Shows(BeaconTin) || !IsSelected(Driver)) return;
    Replace({BeaconTin}, Beacon, "wrench");
    StartRoutine(animeItem(animeOpenPenki));
  }

  AnimeParam animeOpenPenki;
};

class LarrickOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {
        // The bay: the toolbox, the bench, the pod and the shutter.
        {Clear(ToolboxSolved), 101, 102},
        {Got(Knife), 103},
        {Used(Knife), 104},
        {Got(CardKey), 105},
        {Used(CardKey), 106},
        {Got(Driver), 107},
        {Clear(PodCoverOff), 108},
        {Clear(PodPowered), 109},
        {Clear(ShutterSolved), 110, 111},
        // The workshop: lockers, hoist and the gear door.
        {Got(Sling), 112},
        {Clear(LeftLockerSolved), 113, 114},
        {Got(Cable), 115},
        {Clear(RightLockerSolved), 116, 117},
        {Got(Crank), 118},
        {Used(Sling), 119},
        {Used(Cable), 120},
        {Used(Crank), 121},
        {Got(Gear), 122},
        {Used(Gear), 123, 124},
        {Clear(ConsoleSolved), 125, 126},
        // Back in the bay, the two screwed covers.
        {Clear(PanelOff), 127},
        {Clear(PanelSolved), 128, 129},
        {Clear(HatchOff), 130},
        {Clear(BackSolved), 131, 132},
        // The robot's arm and beacon, the tamsolt's bulb, and the robot's chest.
        {Got(Beacon), 133},
        {Got(Arm), 134},
        {Used(Arm), 135},
        {Used(Beacon), 136},
        {Used(HeartCell), 137},
        {Got(Bulb), 138},
        {Used(Bulb), 139},
        {Clear(ChestSolved), 140, 141},
        {Finally(), 142},
    };
  }
};

// Each position puts one image at a place of its own, at a size of its own.
class LarrickMoveLogicButton final : public LogicBaseButton {
 public:
  int GetMaxIndex() const override { return static_cast<int>(movePositions.size()); }

 private:
  void Read(Settings& settings) override {
    settings.Required("targetImage", targetImage);
    settings.Required("movePositions", movePositions);
    settings.Required("sizes", sizes);
    settings.Check(
        "movePositions", [this] { return !movePositions.empty(); }, "a dial needs at least one position");
    settings.Check(
        "sizes", [this] { return sizes.size() == movePositions.size(); },
        "give one size for each of movePositions");
    LogicBaseButton::Read(settings);
  }

  void Show() override {
    SceneObject& target = targetImage->Object();
    target.transform.origin = movePositions.at(currentIndex);
    target.size = sizes.at(currentIndex);
  }

  Image* targetImage = nullptr;
  std::vector<Vec2> movePositions;
  std::vector<Vec2> sizes;
};

}  // namespace

void Overlay(Image& image, bool shown, const SpriteName& picture) {
  if (shown) image.picture = AssetManager::Instance().GetSprite(picture);
  SetShown(&image, shown);
}

void AddComponents(ComponentTable& table) {
  table.Add<LarrickItemDialog, LarrickOriginalManager, LarrickMoveLogicButton>();
  AddBayViews(table);
  AddWorkshopViews(table);
  AddExitViews(table);
}

}  // namespace brockwen::larrick
