/*
 * Holds the game's parts that belong to no single view: the dialog for zoomed items, the table of
 * hint steps, and the registration of components. The dialog reads its hotspots from the scene and
 * offers named operations that open the casket or turn an item over. AddComponents also hands the
 * table to the functions that register the views, area by area.
 */
#include "games/ashdrel/ashdrel.h"

#include "core/item_dialog.h"
#include "core/original_manager.h"
#include "engine/component_table.h"

namespace brockwen::ashdrel {
namespace {

// The casket unlocks, and four things show a clue on their other face.
class AshdrelItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    settings.Optional("clickSound", clickSound);
    settings.Required("openBoxAnimeParam", openBoxAnimeParam);
    // Things with two faces list both, in the same pairs as the TurnOver calls below, so a change
    // to one belongs in the other too.
    ReadHotspot(settings, "boxButton", {Casket});
    ReadHotspot(settings, "lanceButton", {Lance, LanceUnfurled});
    ReadHotspot(settings, "arrowButton", {Arrow, ArrowNote});
    ReadHotspot(settings, "stickButton", {Sceptre, SceptreTop});
    ReadHotspot(settings, "crownButton", {Crown, CrownInside});
  }

  void Offer(Operations& operations) override {
    // These functions hold a bare this, so they must not be called once the dialog is gone.
    operations["OpenBox"] = [this] { OpenBox(); };
    operations["LanceUp"] = [this] { LanceUp(); };
    operations["ArrowUp"] = [this] { ArrowUp(); };
    operations["StickUp"] = [this] { StickUp(); };
    operations["CrownUp"] = [this] { CrownUp(); };
  }

  void OpenBox() {
    // Unless the casket is on show and BoxKey is selected, the call changes nothing.
    if (!Shows(Casket) || !IsSelected(BoxKey)) return;
    Replace({Casket, BoxKey}, Clover, "");
    StartRoutine(animeItem(openBoxAnimeParam));
  }

  void LanceUp() { TurnOver(Lance, LanceUnfurled, clickSound); }
  void ArrowUp() { TurnOver(Arrow, ArrowNote, clickSound); }
  void StickUp() { TurnOver(Sceptre, SceptreTop, clickSound); }
  void CrownUp() { TurnOver(Crown, CrownInside, clickSound); }

  // Stays "item" when the scene sets no clickSound.
  SoundName clickSound{"item"};
  AnimeParam openBoxAnimeParam;
};

class AshdrelOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // The numbers run from 101 to 159 without a gap or a repeat, in the order of the steps. Step
    // 116 accepts Diamond as well as FullLadle, so it is also met by a player who already has what
    // comes next.
    return {
        // The garden.
        {Got(Hoe), 101},
        {Got(BoxKey), 102, 103},
        {Got(Casket), 104},
        {Got(Clover), 105},
        {Got(Star), 106, 107},
        {Got(GateKey), 108, 109},
        {Got(Seed), 110, 111},
        {Used(Seed), 112},
        {Used(Hoe), 113},
        {Got(Ladle), 114, 115},
        {Got(Diamond) or Got(FullLadle), 116},
        {Got(Diamond), 117, 118},
        {Got(Moon), 119, 120},
        {Used(Star) and Used(Moon), 121},
        // The hall.
        {Got(Heart), 122, 123},
        {Got(Sceptre), 124, 125},
        {Got(Spanner), 126, 127},
        {Got(Lance), 128},
        {Got(Arrow), 129, 130},
        {Got(Spade), 131, 132},
        {Got(Crown), 133, 134},
        {Got(Shears), 135, 136},
        {Got(Rope), 137, 138},
        {Got(ToyKey), 139},
        {Got(Lever), 140, 141},
        {Got(Hammer), 142, 143},
        {Used(Hammer), 144},
        {Used(Lever), 145},
        // The king, and his way out.
        {Used(Sceptre), 146},
        {Used(Crown), 147},
        {Got(RoyalKey), 148},
        {Clear(ButtonPushed), 149, 150},
        {Got(Stake), 151, 152},
        {Got(Torch), 153},
        {Used(Stake), 154},
        {Used(Rope), 155},
        {Used(Torch), 156},
        {Clear(RouteSolved), 157, 158},
        {Finally(), 159},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  // Both classes are local to this file, so they have to be registered here.
  table.Add<AshdrelItemDialog, AshdrelOriginalManager>();
  AddCourtyardViews(table);
  AddTerraceViews(table);
  AddHallViews(table);
  AddWellViews(table);
}

}  // namespace brockwen::ashdrel
