/*
 * Turns the folded paper into a rubbing by two item operations, lists the hints in order of play,
 * and registers these classes with the views.
 */
#include "games/pellimar/pellimar.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"

namespace brockwen::pellimar {
namespace {

// The paper unfolds, and the pencil brings out what was pressed into it.
class PellimarItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "paperButton", {Paper});
    ReadHotspot(settings, "openedPaperButton", {OpenedPaper});
  }

  void Offer(Operations& operations) override {
    operations["OpenPaper"] = [this] { OpenPaper(); };
    operations["WriteOnPaper"] = [this] { WriteOnPaper(); };
  }

  void OpenPaper() { Replace({Paper}, OpenedPaper); }

  void WriteOnPaper() {
    // Both items go in a single swap, so the pencil is spent here. Without the pencil selected
    // nothing changes. The rubbing lasts until Pellimar_04_03_Room removes it.
    if (IsSelected(Pencil)) Replace({Pencil, OpenedPaper}, Rubbing);
  }
};

class PellimarOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // The windows fit in any order, so they form one step: with two of them used, 111 is still not
    // done.
    return {
        {Got(Pencil), 101},
        {Clear(DollBoxSolved), 102},
        {Used(Bulb), 103},
        {Clear(TowerSolved), 104},
        {Clear(TrunkSolved), 105},
        {Clear(CabinetSolved), 106},
        {Used(Crank), 107},
        {Got(OpenedPaper), 108},
        {Used(Pencil), 109},
        {Clear(ChimesSolved), 110},
        {Used(RoundWindow) and Used(SquareWindow) and Used(TriangleWindow), 111},
        {Clear(HouseSolved), 112},
        {Finally(), 113},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<PellimarItemDialog, PellimarOriginalManager>();
  AddDoorGableViews(table);
  AddLanternShowViews(table);
}

}  // namespace brockwen::pellimar
