/*
 * Runs the close-up dialog for carried items and the hint list of this game, and registers both
 * along with the kitchen, parlour and garden views. A tap in the dialog reaches its handler
 * through a named operation, and the handler either flips an item between two faces or exchanges
 * items for a new one. The hint conditions look at the same items, so an exchange made in the
 * dialog can complete a hint step: getting LitMatch, for example, completes 122.
 */
#include "games/quessly/quessly.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"
#include "engine/component_table.h"

namespace brockwen::quessly {
namespace {

// The drivers and the acorn turn over, the ladder unfolds, the box opens with its key on its back, the acorn
// cracks along its seam, and the match strikes.
class QuesslyItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    // Both faces are listed, so one button serves the driver whichever side is up.
    ReadHotspot(settings, "driverPlusButton", {PlusDriver, PlusDriverBack});
    ReadHotspot(settings, "driverMinusButton", {MinusDriver, MinusDriverBack});
    ReadHotspot(settings, "ladderButton", {FoldedLadder});
    ReadHotspot(settings, "tresureBoxButton", {TreasureBox, BoxBack});
    ReadHotspot(settings, "openBoxButton", {UnlockedBox});
    ReadHotspot(settings, "acornButton", {BrownAcorn, AcornBack});
    ReadHotspot(settings, "openAcornButton", {CrackedAcorn});
    ReadHotspot(settings, "matchButton", {Match});
    settings.Required("animeAcorn", animeAcorn);
    settings.Required("animeMatch", animeMatch);
  }

  void Offer(Operations& operations) override {
    // Each lambda keeps a plain this pointer, so none of them may run after the dialog is gone.
    operations["TapItemDriverPlus"] = [this] { TapItemDriverPlus(); };
    operations["TapItemDriverMinus"] = [this] { TapItemDriverMinus(); };
    operations["OpenLadder"] = [this] { OpenLadder(); };
    operations["TapBox"] = [this] { TapBox(); };
    operations["TapOpenBox"] = [this] { TapOpenBox(); };
    operations["TapAcorn"] = [this] { TapAcorn(); };
    operations["TapOpenAcorn"] = [this] { TapOpenAcorn(); };
    operations["TapMatch"] = [this] { TapMatch(); };
  }

  void TapItemDriverPlus() { TurnOver(PlusDriver, PlusDriverBack); }

  void TapItemDriverMinus() { TurnOver(MinusDriver, MinusDriverBack); }

  void OpenLadder() { Replace({FoldedLadder}, OpenedLadder, "switch"); }

  // The keyhole is on the back.
  void TapBox() {
    // This test must stay ahead of the next one, which is also true for BoxBack: in the other
    // order, a tap with BoxKey selected would just flip the box. The exchange takes TreasureBox,
    // the front, although the back is on show.
    if (Shows(BoxBack) && IsSelected(BoxKey)) {
      Replace({BoxKey, TreasureBox}, UnlockedBox, "key");
    } else if (Shows(TreasureBox) || Shows(BoxBack)) {
      TurnOver(TreasureBox, BoxBack);
    } else {
      UpdateScreen();
    }
  }

  void TapOpenBox() { Replace({UnlockedBox}, Nutcracker); }

  // The seam is on the back.
  void TapAcorn() {
    if (Shows(AcornBack) && IsSelected(Nutcracker)) {
      Replace({BrownAcorn, Nutcracker}, CrackedAcorn, "switch");
      StartRoutine(animeItem(animeAcorn));
    } else if (Shows(BrownAcorn) || Shows(AcornBack)) {
      TurnOver(BrownAcorn, AcornBack);
    }
  }

  void TapOpenAcorn() { Replace({CrackedAcorn}, GateKey); }

  // Its frames carry the strike.
  void TapMatch() {
    Replace({Match}, LitMatch, "");
    StartRoutine(animeItem(animeMatch));
  }

  AnimeParam animeAcorn;
  AnimeParam animeMatch;
};

class QuesslyOriginalManager final : public HintTable {
  // A condition is true when its step is done or does not apply, so the rows for one puzzle run
  // from the narrowest case to the general one. Take SlotsSolved not yet clear: with the doll at
  // DollLeft and CoverCut clear, 112 is the first of its rows to be false; without CoverCut it is
  // 111; with the doll elsewhere it is 110.
  std::vector<HintStep> Steps() const override {
    const Condition dollLeft = Holds(DollPlace, DollLeft);
    return {
        {Clear(DrawerSolved), 101},
        {Got(GrapePanel), 102},
        {Got(PumpkinPanel), 103},
        {Clear(BoltOff), 104},
        {Got(BrownAcorn), 105},
        // The panel that lies in the bookshelf decides which hint is true.
        {Clear(PumpkinDoorSolved) or not Holds(ShelfSlot, PumpkinPanel), 107},
        {Clear(PumpkinDoorSolved), 106},
        {Clear(MarronDoorSolved) or not Holds(ShelfSlot, MarronPanel), 109},
        {Clear(MarronDoorSolved), 108},
        {Clear(SlotsSolved) or not dollLeft or not Clear(CoverCut), 112},
        {Clear(SlotsSolved) or not dollLeft, 111},
        {Clear(SlotsSolved), 110},
        {Used(SlotsKey), 113},
        {Got(ClockHand), 114},
        {Used(ClockHand), 115},
        {Clear(ClockSolved), 116},
        {Used(PlusDriver), 117},
        {Used(CrateKey), 118},
        {Used(Apple), 119},
        {Clear(ApplesSolved), 120},
        {Got(GreenAcorn), 121},
        {Got(LitMatch), 122},
        {Used(Leaves), 123},
        {Used(LitMatch), 124},
        {Clear(AshTinSolved), 125},
        {Used(ShedKey), 126},
        {Got(OpenedLadder), 127},
        {Used(OpenedLadder), 128},
        {Got(Shears), 129},
        {Used(Shears), 130},
        {Got(MinusDriver), 131},
        {Used(GreenAcorn), 132},
        {Used(Shovel), 133},
        {Used(MinusDriver), 134},
        {Used(BoxKey), 135},
        {Got(Nutcracker), 136},
        {Used(Nutcracker), 137},
        {Finally(), 138},
    };
  }
};

}  // namespace

// The dialog and hint classes sit in an unnamed namespace and cannot be named from another source
// file, so they are added here.
void AddComponents(ComponentTable& table) {
  table.Add<QuesslyItemDialog, QuesslyOriginalManager>();
  AddKitchenViews(table);
  AddParlourViews(table);
  AddGardenViews(table);
}

}  // namespace brockwen::quessly
