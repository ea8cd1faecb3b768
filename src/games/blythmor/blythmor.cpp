/*
 * Supplies what the rooms of this game share: the dialog where items are combined, the table of
 * hints, and the rule for putting the driver away. AddComponents enters the dialog and the hints
 * in the component table, then has each group of rooms add its own. The hints read the same item
 * states and flags that the rooms change, so a changed step in a room may need its row changed
 * here.
 */
#include "games/blythmor/blythmor.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"
#include "engine/component_table.h"
#include "rooms/tool.h"

namespace brockwen::blythmor {

// The driver has two jobs, so both flags are passed. It stands outside the unnamed namespace
// because rooms in other files call it, as the bug hotel does after a use.
void PutAwayDriverWhenDone() { PutAwayWhenDone(Driver, {HotelOpen, CapOff}); }

namespace {

// The sluice key is put together from its cross-bar and its shaft, whose square end is on the other face; the
// slingshot from its fork and its elastic.
class BlythmorItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "handleButton", {SluiceBar, SluiceShaft, SluiceShaftEnd});
    ReadHotspot(settings, "slingshotButton", {SlingFrame, Elastic});
  }

  void Offer(Operations& operations) override {
    // The lambdas keep a pointer to this dialog, so the operations must not be run after it is
    // gone.
    operations["CombineHandle"] = [this] { CombineHandle(); };
    operations["CombineSlingshot"] = [this] { CombineSlingshot(); };
  }

  void CombineHandle() {
    // The pair is tested first, with either face of the shaft, so a tap joins the parts when it
    // can. Without the bar, the shaft is turned over instead; with the bar alone, nothing changes
    // but the redraw.
    if (HasPair(SluiceBar, SluiceShaft) || HasPair(SluiceBar, SluiceShaftEnd)) {
      Replace({SluiceBar, SluiceShaft}, SluiceKey, "switch");
    } else if (Shows(SluiceShaft) || Shows(SluiceShaftEnd)) {
      TurnOver(SluiceShaft, SluiceShaftEnd);
    }
    UpdateScreen();
  }

  void CombineSlingshot() { Join(SlingFrame, Elastic, Slingshot); }
};

// Rows follow the order of play, such as Got(Hook) before Used(Hook), and Finally() closes the
// list. A new step belongs where it is reached in play, above that last row.
class BlythmorOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {
        {Got(Crowbar), 101},
        {Got(SluiceShaft), 102},
        {Got(BlueEgg), 103, 104},
        {Got(SluiceBar), 105, 106},
        {Got(SluiceKey), 107},
        {Used(Crowbar), 108},
        {Got(WhiteEgg), 109},
        {Used(SluiceKey), 110},
        {Got(HenKey), 111},
        {Got(SpeckledEgg), 112, 113},
        {Used(HenKey), 114},
        {Clear(EggsSolved), 115, 116},
        {Got(Hook), 117},
        {Got(Driver), 118},
        {Clear(HotelOpen), 119},
        {Clear(LadderSolved), 120, 121},
        {Got(WinchCrank), 122},
        {Used(Hook), 123},
        {Got(Brush), 124},
        {Used(Brush), 125},
        {Got(Sickle), 126},
        {Got(TinyKey), 127},
        {Clear(WellDoorSolved), 128, 129},
        {Got(Sandbag), 130},
        {Got(EmptyCan), 131},
        {Got(FullCan), 132, 133},
        {Clear(CapOff), 134},
        {Got(IronWeight), 135},
        {Used(Brick) and Used(Sandbag) and Used(IronWeight), 136},
        {Clear(CellarOpened), 137},
        {Clear(GateSolved), 138, 139},
        {Got(Trowel), 140, 141},
        {Got(SlingFrame), 142},
        {Got(LoftKey), 143},
        {Got(Elastic), 144, 145},
        {Got(Slingshot), 146, 147},
        {Got(Shears), 148},
        {Used(Shears), 149},
        {Clear(LoftDoorSolved), 150, 151},
        {Finally(), 152},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<BlythmorItemDialog, BlythmorOriginalManager>();
  AddPondViews(table);
  AddFrontGardenViews(table);
  // This is the function of this namespace, not the one of the same name in ashdrel.
  AddWellViews(table);
  AddBarnViews(table);
  AddPatchViews(table);
}

}  // namespace brockwen::blythmor
