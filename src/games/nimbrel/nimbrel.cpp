/*
 * Unfolds the paper in the item bar's zoomed view, lists the hints in order of play, and registers
 * both classes with the views.
 */
#include "games/nimbrel/nimbrel.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"

namespace brockwen::nimbrel {
namespace {

// The paper unfolds into a sketch of where the key is hidden.
class NimbrelItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "paperButton", {Paper});
  }

  void Offer(Operations& operations) override {
    operations["OpenPaper"] = [this] { OpenPaper(); };
  }

  // The unfolded paper stays in the bar until Nimbrel_04_04_Room removes it as the key is taken.
  void OpenPaper() { Replace({Paper}, UnfoldedPaper); }
};

class NimbrelOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // Four steps share this hint: fitting each of the three knobs, and taking the mouse after the
    // triangle knob is on.
    constexpr int FitKnobAndLookInside = 102;
    return {
        {Got(SquareKnob), 101},
        {Used(SquareKnob), FitKnobAndLookInside},
        {Clear(CupboardSolved), 103},
        {Got(TriangleKnob), 104},
        {Used(TriangleKnob), FitKnobAndLookInside},
        {Got(Mouse), FitKnobAndLookInside},
        {Used(Mouse), 105},
        {Got(RoundKnob), 106},
        {Used(RoundKnob), FitKnobAndLookInside},
        {Got(Paper), 107},
        {Got(DoorKey), 108},
        {Finally(), 109},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<NimbrelItemDialog, NimbrelOriginalManager>();
  AddViews(table);
}

}  // namespace brockwen::nimbrel
