#include "games/prellick/prellick.h"

#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"

namespace brockwen::prellick {
namespace {

// The box turns over to its back, where a coin is taped, and takes the S-hook on any face. The eraser slips
// out of its sleeve, and the knife cuts the ladder's cord and a stencil out of the sleeve, and is put away
// after both.
class PrellickItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "yabbernBoxButton", {YabbernBox, BoxBackWithCoin, BoxBack});
    ReadHotspot(settings, "coin1Button", {BoxBackWithCoin});
    ReadHotspot(settings, "ladderButton", {LadderRoll});
    ReadHotspot(settings, "eraserButton", {Eraser});
    ReadHotspot(settings, "eraserCoverButton", {Sleeve});
  }

  void Offer(Operations& operations) override {
    operations["FlipYabbernBox"] = [this] { FlipYabbernBox(); };
    operations["GetCoin"] = [this] { GetCoin(); };
    operations["OpenEraser"] = [this] { OpenEraser(); };
    operations["CutLadder"] = [this] { CutLadder(); };
    operations["CutCover"] = [this] { CutCover(); };
  }

  void FlipYabbernBox() {
    if (IsSelected(SHook)) {
      // A coin still taped on comes along into the bar, rather than being lost with its face.
      const ItemTypes coin = Got(FirstCoin) ? ItemTypes::None : FirstCoin;
      if (!ItemManager::Instance().Exchange({HookedBox, coin}, {SHook, YabbernBox})) return;
      SoundManager::Play("switch");
      SetItemType(HookedBox);
      return;
    }
    SoundManager::Play("item");
    SetItemType(Shows(YabbernBox) ? (Got(FirstCoin) ? BoxBack : BoxBackWithCoin) : YabbernBox);
  }

  void GetCoin() { Give({FirstCoin}, {}, FirstCoin); }
  void OpenEraser() { Give({BareEraser, Sleeve}, {Eraser}, BareEraser); }

  // Both add more than they take, so a bar that cannot hold the result refuses them, silently.
  void Give(Items coming, Items leaving, ItemTypes shown) {
    if (!ItemManager::Instance().Exchange(coming, leaving)) return;
    SoundManager::Play("item");
    SetItemType(shown);
  }

  void CutLadder() { Cut(LadderRoll, Ladder); }
  void CutCover() { Cut(Sleeve, Stencil); }

  void Cut(ItemTypes whole, ItemTypes cut) {
    if (!IsSelected(Knife)) return;
    Replace({whole}, cut, "sickle");
    checkKnife();
    UpdateScreen();
  }

  static void checkKnife() {
    if (Got(Ladder) and Got(Stencil)) ItemManager::Instance().RemoveItem(Knife);
  }
};

class PrellickOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {
        // The shelf, the toy chest and the box.
        {Got(Eraser), 101},
        {Clear(ShelfOpen), 102},
        {Clear(ToyChestOpen), 103},
        {Got(YabbernBox), 104},
        {Got(FirstCoin), 105},
        {Got(SHook), 106},
        {Used(SHook), 107},
        {Used(HookedBox), 108},
        {Clear(BoxOpen), 109},
        // Up the ladder, and the triangle.
        {Got(LadderRoll), 110},
        {Got(Ladder), 111},
        {Used(Ladder), 112},
        {Got(TrianglePiece), 113},
        {Used(TrianglePiece), 114},
        {Got(BareEraser), 115},
        {Used(BareEraser), 116},
        {Clear(TriangleOpen), 117},
        // The stencil, the toy town and the signal.
        {Got(Stencil), 118},
        {Used(Stencil), 119},
        {Got(SecondCoin), 120},
        {Got(Dart), 121},
        {Used(Dart), 122},
        {Clear(SignalBoxOpen), 123},
        {Used(CirclePiece), 124},
        {Clear(CircleOpen), 125},
        // The tent, the postbox and the panel under the railway.
        {Got(Battery), 126},
        {Used(Battery), 127},
        {Got(TentCard), 128},
        {Clear(PostboxOpen), 129},
        {Used(Screwdriver), 130},
        {Used(Pincers), 131},
        {Clear(GaragesOpen), 132},
        {Used(Spanner), 133},
        // The train, the star and the moles.
        {Clear(TrainSent), 134},
        {Clear(PlatesRight), 135},
        {Got(StarPiece), 136},
        {Used(StarPiece), 137},
        {Got(ThirdCoin), 138},
        {Got(RedBulb), 139},
        {Used(RedBulb), 140},
        {Clear(MolesHit), 141},
        {Finally(), 142},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<PrellickItemDialog, PrellickOriginalManager>();
  AddLampViews(table);
  AddShelfViews(table);
  AddRailwayViews(table);
  AddStationViews(table);
}

}  // namespace brockwen::prellick
