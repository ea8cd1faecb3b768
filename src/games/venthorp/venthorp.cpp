#include "games/venthorp/venthorp.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"

namespace brockwen::venthorp {
namespace {

// The crank goes together from its arm and its grip, the match strikes on its box, and the bottle turns
// over to its back label or opens with the corkscrew.
class VenthorpItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "partsButton", {CrankArm, CrankGrip});
    ReadHotspot(settings, "matchButton", {Match, Matchbox});
    ReadHotspot(settings, "bottleButton", {Bottle, BottleBack});
  }

  void Offer(Operations& operations) override {
    operations["JoinHandle"] = [this] { JoinHandle(); };
    operations["FireMatch"] = [this] { FireMatch(); };
    operations["TapBottle"] = [this] { TapBottle(); };
  }

  void JoinHandle() { Join(CrankArm, CrankGrip, Crank, "switch"); }

  // The match strikes on the box, and the box on the match.
  void FireMatch() { Join(Match, Matchbox, LitMatch, "fire"); }

  // Whichever face is in the view, the bottle that leaves the bar is the one that sits there.
  void TapBottle() {
    if (not Shows(Bottle) and not Shows(BottleBack)) return;
    if (IsSelected(Corkscrew)) return Replace({Bottle, Corkscrew}, OpenBottle, "opener");
    TurnOver(Bottle, BottleBack);
  }
};

class VenthorpOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {
        {Got(Matchbox), 101},
        {Clear(StrongboxSolved), 102},
        {Got(FirstEgg), 103},
        {Used(FirstEgg), 104},
        {Clear(NestDrawerSolved), 105},
        {Got(Spoon), 106},
        {Got(CrankArm), 107},
        {Got(CrankGrip), 108},
        {Got(Crank), 109},
        {Used(Crank), 110},
        {Got(Match), 111},
        {Used(HatchKey), 112},
        {Clear(KnocksSolved), 113},
        {Got(SecondEgg), 114},
        {Used(SecondEgg), 115},
        {Clear(LeftCandleShort) and Clear(RightCandleShort), 116},
        {Clear(SafeSolved), 117},
        {Used(Knob), 118},
        {Got(ThirdEgg), 119},
        {Used(ThirdEgg), 120},
        {Clear(TinSolved), 121},
        {Used(Screwdriver), 122},
        {Got(Bottle), 123},
        {Clear(RackSolved), 124},
        {Clear(GrapesSolved), 125},
        {Used(SunPlate) and Used(MoonPlate), 126},
        {Used(Corkscrew), 127},
        {Used(OpenBottle), 128},
        {Clear(LandlordToasted), 129},
        {Got(FourthEgg), 130},
        {Used(FourthEgg), 131},
        {Clear(HenAwake), 132},
        {Used(Comb), 133},
        {Clear(PerchSolved), 134},
        {Finally(), 135},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<VenthorpItemDialog, VenthorpOriginalManager>();
  AddStairsViews(table);
  AddDresserViews(table);
  AddCaskViews(table);
}

}  // namespace brockwen::venthorp
