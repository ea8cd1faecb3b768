#include "games/tobbrin/tobbrin.h"

#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"

namespace brockwen::tobbrin {
namespace {

// The bottle uncorks into its paper and an empty bottle, the paper unrolls into a map, the knife cuts the
// branch into kindling, and the shovel's blade turns over to show the hole that the pole fits.
class TobbrinItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "messageBottleButton", {MessageBottle});
    ReadHotspot(settings, "paperButton", {Paper});
    ReadHotspot(settings, "stickButton", {Branch});
    ReadHotspot(settings, "mandrillButton", {Blade, Pole, BladeBack});
    settings.Required("animeOpenBottle", animeOpenBottle);
  }

  void Offer(Operations& operations) override {
    operations["OpenMessageBottle"] = [this] { OpenMessageBottle(); };
    operations["OpenPaper"] = [this] { OpenPaper(); };
    operations["CutStick"] = [this] { CutStick(); };
    operations["JoinMandril"] = [this] { JoinMandril(); };
  }

  // One item becomes two, so a full bar refuses it and the bottle stays corked.
  void OpenMessageBottle() {
    if (!ItemManager::Instance().Exchange({Paper, EmptyBottle}, {MessageBottle})) return;
    SoundManager::Play("item");
    ItemType = Paper;
    StartRoutine(animeItem(animeOpenBottle));
  }

  void OpenPaper() { Replace({Paper}, Map); }

  // The knife stays in the bar.
  void CutStick() {
    if (!IsSelected(Knife)) return;
    Replace({Branch}, Kindling, "sickle");
  }

  void JoinMandril() {
    if (HasPair(Blade, Pole) || (Shows(BladeBack) && IsSelected(Pole))) {
      Replace({Blade, Pole}, Shovel, "input");
    } else if (Shows(Blade) || Shows(BladeBack)) {
      TurnOver(Blade, BladeBack);
    }
  }

  AnimeParam animeOpenBottle;
};

class TobbrinOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {
        {Got(MessageBottle), 101},  {Got(Map), 102},
        {Clear(ChestSolved), 103},  {Got(Branch), 104},
        {Clear(VinesCut), 105},     {Clear(HatchOpen), 106},
        {Used(Coconut), 107},       {Got(Rope), 108},
        {Used(Rope), 109},          {Clear(BoulderPulled), 110},
        {Got(Plank), 111},          {Used(Plank), 112},
        {Got(Kindling), 113},       {Used(Kindling), 114},
        {Got(Lens), 115},           {Used(Lens), 116},
        {Got(WaterBottle), 117},    {Used(WaterBottle), 118},
        {Got(CentreIdol), 119},     {Used(CentreIdol), 120},
        {Clear(IdolsSolved), 121},  {Got(RoundGem), 122},
        {Clear(StoneSolved), 123},  {Got(Pole), 124},
        {Got(Shovel), 125},         {Clear(MoundDug), 126},
        {Clear(BuriedSolved), 127}, {Clear(SandDug), 128},
        {Got(IronKey), 129},        {Clear(CabinBoxOpen), 130},
        {Got(TriangleGem), 131},    {Clear(SocketsSolved), 132},
        {Clear(CodeSolved), 133},   {Used(Crank), 134},
        {Finally(), 135},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<TobbrinItemDialog, TobbrinOriginalManager>();
  AddShoreViews(table);
  AddCliffViews(table);
  AddInlandViews(table);
}

}  // namespace brockwen::tobbrin
