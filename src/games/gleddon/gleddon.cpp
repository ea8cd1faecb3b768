#include "games/gleddon/gleddon.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"

namespace brockwen::gleddon {
namespace {

// The torch's head screws onto its handle, and the folded playbill opens.
class GleddonItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "lightButton", {TorchHandle});
    ReadHotspot(settings, "paperButton", {Playbill});
  }

  void Offer(Operations& operations) override {
    operations["FlashLight"] = [this] { FlashLight(); };
    operations["OpenPaper"] = [this] { OpenPaper(); };
  }

  // Only the head goes onto the handle: the handle in the view, the head selected.
  void FlashLight() {
    if (Shows(TorchHandle) && IsSelected(TorchHead)) Replace({TorchHead, TorchHandle}, Torch, "switch");
  }

  void OpenPaper() { Replace({Playbill}, OpenPlaybill); }
};

class GleddonOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // Both the heart key and the torch's head lie in the wardrobe.
    constexpr int TakeFromWardrobe = 103;
    return {
        {Got(Wrench), 101},
        {Used(Wrench), 102},
        {Got(HeartKey), TakeFromWardrobe},
        {Used(HeartKey), 104},
        {Clear(StarBoxSolved), 105},
        {Clear(MoonBoxSolved), 106},
        {Clear(DrawerSolved), 107},
        {Clear(SafeSolved), 108},
        {Got(TorchHead), TakeFromWardrobe},
        {Used(TorchHead), 109},
        {Used(Torch), 110},
        {Used(Playbill), 111},
        {Clear(HatsSolved), 112},
        {Used(BigDove) and Used(SmallDove), 113},
        {Used(Coin), 114},
        {Clear(BulbsSolved), 115},
        {Finally(), 116},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<GleddonItemDialog, GleddonOriginalManager>();
  AddViews(table);
}

}  // namespace brockwen::gleddon
