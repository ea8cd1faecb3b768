/*
 * Supplies the game's item dialog and its hint table, and registers both together with the views.
 * The dialog offers its operations by name, and these swap a whole tool for its parts, or parts
 * for a tool, among the player's items. The hint table reads the same item states and flags, so a
 * change to how a tool comes apart can also change which hints are due.
 */
#include "games/drosk/drosk.h"

#include "core/data_manager.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"

namespace brockwen::drosk {
namespace {

// Either tool comes apart at a tap, and either head goes back on the handle.
class DroskItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "hammerButton", {Hammer});
    ReadHotspot(settings, "axeButton", {Axe});
    ReadHotspot(settings, "jointButton", {AxeHead, Handle, HammerHead, HammerHeadBack});
  }

  void Offer(Operations& operations) override {
    operations["BreakHammer"] = [this] { BreakHammer(); };
    operations["BreakAxe"] = [this] { BreakAxe(); };
    operations["JoinParts"] = [this] { JoinParts(); };
  }

  void BreakHammer() {
    Replace({Hammer}, Handle);
    ItemManager::Instance().AddItem(HammerHead);
    SetItemType(HammerHead);
  }

  void BreakAxe() {
    Replace({Axe}, AxeHead);
    ItemManager::Instance().AddItem(Handle);
    // Leaving the bar has marked it Used, which for the axe must mean that the boards are chopped.
    DataManager::Instance().SaveItemStatus(Axe, ItemStatus::None);
  }

  void JoinParts() {
    if (Join(AxeHead, Handle, Axe)) return;
    if (HasPair(Handle, HammerHead) || HasPair(Handle, HammerHeadBack)) {
      Replace({Handle, HammerHead}, Hammer);
    } else if (Shows(HammerHead) || Shows(HammerHeadBack)) {
      // A head turns over only when no pair with the handle was found above, so joining comes
      // before turning.
      TurnOver(HammerHead, HammerHeadBack);
    }
  }
};

class DroskOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // The axe row tests Used, and that is why BreakAxe puts the axe's status back to None: without
    // it, taking the axe apart would already count as this step done.
    return {
        {Clear(WeaveSolved), 101},
        {Clear(IceSmashed), 102},
        {Clear(SummitsSolved), 103},
        {Clear(StampSolved), 104},
        {Got(AxeHead), 105},
        {Used(Axe), 106},
        {Clear(RingsSolved), 107},
        {Clear(WedgeDriven), 108},
        {Used(ClockWeight), 109},
        {Used(BenchBattery) and Used(ClockBattery), 110},
        {Used(StartButton), 111},
        {Clear(TracksSolved), 112},
        {Finally(), 113},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<DroskItemDialog, DroskOriginalManager>();
  AddViews(table);
}

}  // namespace brockwen::drosk
