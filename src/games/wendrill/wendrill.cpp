/*
 * Supplies the game's item dialog and its hint table, and registers them with the views of both
 * rooms. The dialog ties named operations to item changes: one paper becomes another, and two knob
 * parts become a whole knob. The hint table tests the same items, so a knob joined in the dialog
 * is what its DoorKnob steps look for.
 */
#include "games/wendrill/wendrill.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"

namespace brockwen::wendrill {
namespace {

// The folded paper opens, and the knob's two halves screw together.
class WendrillItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    // The base class reads its own settings first, then the hotspots are added.
    ItemDialog::Read(settings);
    ReadHotspot(settings, "paperButton", {Paper});
    // The key is looked up as spelled here, so a new spelling must be made in the settings too.
    ReadHotspot(settings, "doorNobButton", {KnobStem, KnobHead});
  }

  void Offer(Operations& operations) override {
    operations["OpenPaper"] = [this] { OpenPaper(); };
    operations["JoinDoorNob"] = [this] { JoinDoorNob(); };
  }

  // The qualifier is needed: inside the class, OpenPaper alone means this method, which hides the
  // item of the same name.
  void OpenPaper() { Replace({Paper}, wendrill::OpenPaper); }
  void JoinDoorNob() { Join(KnobStem, KnobHead, DoorKnob, "switch"); }
};

class WendrillOriginalManager final : public HintTable {
  // Conditions stand in the order of play, each with its hint number, from 101 to 131 without a
  // gap. A step put in the middle shifts the numbers after it if that run is to hold.
  std::vector<HintStep> Steps() const override {
    return {
        // The tea room.
        {Got(Paper), 101},
        {Clear(CaddySolved), 102},
        {Used(LeafKey), 103},
        {Got(TapHandle), 104},
        {Got(Vase), 105},
        {Got(Matches), 106},
        {Used(Matches), 107},
        {Clear(KettleBoiled), 108},
        {Clear(TileBoxSolved), 109},
        {Got(DoorKnob), 110},
        {Used(DoorKnob), 111},
        {Clear(CanaryWoken), 112},
        {Clear(WashDoorOpen), 113},
        // The wash room.
        {Used(TapHandle), 114},
        {Got(FullVase), 115},
        {Used(FullVase), 116},
        {Used(DropKey), 117},
        {Clear(GlassDrawerSolved), 118},
        {Used(Crank), 119},
        {Clear(ShutterOpen), 120},
        {Clear(CabinetLockSolved), 121},
        {Got(WetTowel), 122},
        {Used(WetTowel), 123},
        {Used(Screwdriver), 124},
        {Clear(SoapBoxSolved), 125},
        // Back in the tea room, and out.
        {Used(Tack), 126},
        {Clear(PosterLockSolved), 127},
        {Used(Lemon), 128},
        {Clear(LemonSliced), 129},
        {Used(LemonSlice), 130},
        {Finally(), 131},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<WendrillItemDialog, WendrillOriginalManager>();
  AddTeaRoomViews(table);
  AddWashRoomViews(table);
}

}  // namespace brockwen::wendrill
