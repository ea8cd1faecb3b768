/*
 * Holds what the game needs outside its rooms: the actions on items in the zoomed view, the hints
 * in order of play, a segmented puzzle button and the rule for when a shared tool leaves the bar.
 * The item swaps made by the dialog and the flags set in the rooms are the same state that the
 * hint steps test. AddComponents registers these classes together with the groups of views.
 */
#include "games/moskery/moskery.h"

#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/logic_buttons.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"
#include "rooms/tool.h"

namespace brockwen::moskery {
namespace {

// The paper unfolds; the hammer cracks the walnuts and turns over; the scissors open the bag of bird food.
class MoskeryItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "paperButton", {Paper});
    ReadHotspot(settings, "walNutsButton", {Walnuts});
    settings.Required("animeWalNuts", animeWalNuts);
    ReadHotspot(settings, "birdFoodBagButton", {FoodBag});
    // One hotspot serves both faces, so the turned hammer can be turned back.
    ReadHotspot(settings, "hammerButton", {Hammer, HammerBack});
  }

  void Offer(Operations& operations) override {
    operations["OpenPaper"] = [this] { Replace({Paper}, OpenPaper); };
    operations["OpenWalNuts"] = [this] { OpenWalNuts(); };
    operations["OpenBirdFood"] = [this] { OpenBirdFood(); };
    operations["TurnHammer"] = [this] { SetItemType(Shows(Hammer) ? HammerBack : Hammer); };
  }

  // The hammer stays in the bar for the cover downstairs.
  void OpenWalNuts() {
    // With another item selected the tap changes nothing: the walnuts stay whole and no animation
    // starts.
    if (!IsSelected(Hammer)) return;
    Replace({Walnuts}, Pin, "hammer");
    StartRoutine(animeItem(animeWalNuts));
  }

  void OpenBirdFood() {
    if (!IsSelected(Scissors)) return;
    // Only the bag is listed for replacement, so the scissors stay for the string and the ribbon.
    Replace({FoodBag}, Food, "sickle");
  }

  AnimeParam animeWalNuts;
};

class MoskeryOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {
        // Downstairs: the chart, the dresser and the crank.
        {Got(Paper), 101},
        {Clear(RouteSolved), 102},
        {Used(BrassKey), 103},
        {Got(HexKey), 104},
        {Got(Crank), 105},
        {Used(Crank), 106},
        {Clear(CubesSolved), 107},
        // Up in the gallery, the hatch over the chute.
        {Clear(CapOff), 108},
        {Clear(StringCut), 108},
        {Got(ChainKey), 109},
        {Used(ChainKey), 110},
        {Clear(PhotoOpen), 111},
        {Clear(TinSolved), 112},
        {Got(Walnuts), 113},
        {Got(Pin), 114},
        {Clear(CompassSolved), 115},
        {Got(Spoon), 116},
        {Clear(PennantsSolved), 117},
        {Clear(PigeonFreed), 118},
        {Got(FoodBag), 119},
        {Got(Food), 120},
        {Used(Hammer), 121},
        {Clear(SoupSolved), 122},
        {Got(ZipperPull), 123},
        {Used(ZipperPull), 124},
        {Got(CageKey), 125},
        {Used(CageKey), 126},
        {Clear(PolesSolved), 127},
        {Clear(PocketSolved), 128},
        {Used(Bottle), 129},
        {Used(IronBall), 130},
        {Got(LastKey), 131},
        {Finally(), 132},
    };
  }
};

// A bar of segments that light from the bottom up, one more at each tap, and all go out after the last.
class MoskeryPoleButton final : public LogicBaseButton {
 public:
  // All dark is a state too, so three segments give four states, indexes 0 to 3.
  int GetMaxIndex() const override { return static_cast<int>(imgHeight.size()) + 1; }

 private:
  void Read(Settings& settings) override {
    settings.Required("imgHeight", imgHeight);
    // With no segments GetMaxIndex would be 1, leaving only the dark state to show.
    settings.Check(
        "imgHeight", [this] { return !imgHeight.empty(); }, "a bar needs at least one segment");
    settings.Required("onColor", onColor);
    settings.Required("offColor", offColor);
    LogicBaseButton::Read(settings);
  }

  void Show() override {
    for (std::size_t i = 0; i < imgHeight.size(); ++i) {
      // Entry 0 must be the bottom segment. At currentIndex 2 with four segments, entries 0 and 1
      // take onColor, 2 and 3 offColor.
      imgHeight[i]->color = static_cast<int>(i) < currentIndex ? onColor : offColor;
    }
  }

  std::vector<Image*> imgHeight;
  Color onColor;
  Color offColor;
};

}  // namespace

// Views call this straight after ClickUseButton, so that a flag set by that use already counts.
// While BoltOff is still unset, the wrench stays for that job.
void PutAwayWrench() { PutAwayWhenDone(Wrench, {CageNutOff, CoverNutOff, BoltOff}); }

void PutAwayScissors() { PutAwayWhenDone(Scissors, {StringCut, RibbonCut}); }

void AddComponents(ComponentTable& table) {
  table.Add<MoskeryItemDialog, MoskeryOriginalManager, MoskeryPoleButton>();
  AddDoorViews(table);
  AddKitchenViews(table);
  AddWindowViews(table);
  AddGalleryViews(table);
}

}  // namespace brockwen::moskery
