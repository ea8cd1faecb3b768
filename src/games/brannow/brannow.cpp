/*
 * Lets the player work on an item in the zoomed view, supplies the hint steps in order of play,
 * and registers the game's classes with the component table. The dialog binds hotspots to item
 * faces while reading its settings and publishes its actions by name. An action checks what is
 * shown, selected or held, then turns the item over or changes the bar through Replace. For the
 * parcel, the match and the can, picture frames follow, and they only illustrate a change already
 * made.
 */
#include "games/brannow/brannow.h"

#include "core/asset_manager.h"
#include "core/game_manager.h"
#include "core/item_dialog.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"

namespace brockwen::brannow {
namespace {

// The window pole's shaft takes its hook, the parcel's string is cut, the match strikes, the wrench unscrews
// the oil can's cap, the opener takes the bottle's cap off and the bottle fills the glass. The shaft, the
// parcel, the can and the wrench turn over.
class BrannowItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "pullBarButton", {PoleShaft, PoleHook, PoleShaftBack});
    // This hotspot and those of the match and the can are kept because Frames has to hide them;
    // the others are not needed after this.
    bagButton = ReadHotspot(settings, "bagButton", {Parcel, ParcelBack});
    matchButton = ReadHotspot(settings, "matchButton", {Match});
    canButton = ReadHotspot(settings, "canButton", {OilCan, OilCanBack});
    ReadHotspot(settings, "wineButton", {Bottle});
    ReadHotspot(settings, "pourWineButton", {Glass, OpenBottle});
    ReadHotspot(settings, "wrenchUpButton", {Wrench, WrenchBack});
    settings.Required("bagAnimeImages", bagAnimeImages);
    settings.Required("matchAnimeImages", matchAnimeImages);
    settings.Required("canAnimeImages", canAnimeImages);
  }

  void Offer(Operations& operations) override {
    // The keys are plain strings that the compiler does not tie to the methods, so renaming a
    // method leaves its key, odd spelling included, as it was.
    operations["ConbinePullBar"] = [this] { ConbinePullBar(); };
    operations["OpenBag"] = [this] { OpenBag(); };
    operations["FireMatch"] = [this] { FireMatch(); };
    operations["OpenCan"] = [this] { OpenCan(); };
    operations["OpenWine"] = [this] { OpenWine(); };
    operations["PourWine"] = [this] { PourWine(); };
    operations["WrenchUp"] = [this] { WrenchUp(); };
  }

  // The hook fits the shaft whichever face of the shaft is up.
  void ConbinePullBar() {
    const bool shaftShown = Shows(PoleShaft) || Shows(PoleShaftBack);
    // With PoleShaftBack up and PoleHook selected, shaftShown is true and the two join. With
    // PoleHook up and nothing selected, neither branch runs, as the hook has no second face.
    if ((shaftShown && IsSelected(PoleHook)) || (Shows(PoleHook) && IsSelected(PoleShaft))) {
      Replace({PoleShaft, PoleHook}, HookPole, "switch");
    } else if (shaftShown) {
      TurnOver(PoleShaft, PoleShaftBack, "");
    }
  }

  // The cut and the strike are in the bar before their frames start, so that closing the program during
  // them loses nothing.
  void OpenBag() {
    if (IsSelected(Scissors)) {
      // The scissors go along with the parcel, so two items leave the bar and one arrives.
      Replace({Scissors, Parcel}, Match, "sickle");
      StartRoutine(Frames(bagAnimeImages, bagButton, ""));
    } else {
      TurnOver(Parcel, ParcelBack, "");
    }
  }

  void FireMatch() {
    Replace({Match}, LitMatch, "item");
    StartRoutine(Frames(matchAnimeImages, matchButton, "fire"));
  }

  void OpenCan() {
    if (IsSelected(Wrench)) {
      Replace({Wrench, OilCan}, OpenOilCan, "wrench");
      StartRoutine(Frames(canAnimeImages, canButton, ""));
    } else {
      TurnOver(OilCan, OilCanBack, "");
    }
  }

  void OpenWine() {
    if (IsSelected(Opener)) Replace({Opener, Bottle}, OpenBottle, "opener");
  }

  void PourWine() {
    // Read gives the hotspot both items, so the pouring can start from the glass or the open
    // bottle.
    if (HasPair(Glass, OpenBottle)) Replace({Glass, OpenBottle}, Juice, "water");
  }

  void WrenchUp() { TurnOver(Wrench, WrenchBack, ""); }

  // Both strings and frames come by value because the coroutine outlives the call: closingSound is
  // made from a literal, and a reference to that temporary would dangle after the first wait.
  Routine Frames(std::vector<SpriteName> frames, SceneObject* hotspot, std::string closingSound) {
    GameManager& game = GameManager::Instance();
    game.HideUI();
    SetShown(hotspot, false);
    for (const SpriteName& frame : frames) {
      itemImage->picture = AssetManager::Instance().GetSprite(frame);
      // The last frame is held as well, so four frames take two seconds before the closing sound
      // and the return of the UI.
      co_await GameSeconds(0.5);
    }
    SoundManager::Play(closingSound);
    game.ShowUI();
    game.ShowItemDialog(ItemType);
    UpdateScreen();
  }

  SceneObject* bagButton = nullptr;
  SceneObject* matchButton = nullptr;
  SceneObject* canButton = nullptr;
  std::vector<SpriteName> bagAnimeImages;
  std::vector<SpriteName> matchAnimeImages;
  std::vector<SpriteName> canAnimeImages;
};

class BrannowOriginalManager final : public HintTable {
  std::vector<HintStep> Steps() const override {
    // Rows follow the order of play: Got(HookPole) stands after the rows for its two parts,
    // PoleShaft and PoleHook. One row waits for two items at once, the box key and the scoop.
    return {
        {Got(PoleShaft), 101},
        {Got(TrunkKey), 102},
        {Got(Parcel), 103, 104},
        {Got(ClockKey), 105, 106},
        {Used(ClockKey), 107},
        {Got(PoleHook), 108, 109},
        {Got(HookPole), 110},
        {Got(Wrench), 111, 112},
        {Used(HookPole), 113},
        {Got(BoxKey) and Got(Scoop), 114},
        {Used(BoxKey), 115},
        {Got(WheelEmblem), 116},
        {Got(MountainEmblem), 117, 118},
        {Got(StarEmblem), 119},
        {Clear(CrestSolved), 120, 121},
        {Got(Glass), 122},
        {Got(Scissors), 123, 124},
        {Got(Batter), 125, 126},
        {Got(Match), 127},
        {Got(LitMatch), 128},
        {Used(LitMatch), 129},
        {Got(Hotcake), 130},
        {Got(OilCan), 131, 132},
        {Got(OpenOilCan), 133},
        {Used(OpenOilCan), 134},
        {Used(Hotcake), 135},
        {Got(Handle), 136},
        {Used(Handle), 137},
        {Got(Bottle), 138, 139},
        {Got(CupboardKey), 140, 141},
        {Got(Opener), 142},
        {Got(OpenBottle), 143},
        {Got(Juice), 144},
        {Used(Juice), 145},
        {Got(Hammer), 146},
        {Got(Coin), 147},
        {Used(Coin), 148},
        {Got(Ticket), 149},
        {Used(Ticket), 150},
        {Finally(), 151, 152},
    };
  }
};

}  // namespace

// The dialog and the hint table are local to this source file, so they are registered here; the
// four calls add the room kinds and the views.
void AddComponents(ComponentTable& table) {
  table.Add<BrannowItemDialog, BrannowOriginalManager>();
  AddRoomKinds(table);
  AddWaitingRoomViews(table);
  AddKitchenViews(table);
  AddCounterViews(table);
}

}  // namespace brockwen::brannow
