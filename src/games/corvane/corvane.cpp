/*
 * Handles what can be done to an item seen close up, lists the hints in story order and registers
 * the game's components. A tap in the dialog runs a named operation, which turns the item to
 * another face or changes what the player holds. The rooms follow the same items and flags, and
 * the two tool helpers read those flags to tell when a tool has done both its jobs.
 */
#include "games/corvane/corvane.h"

#include "core/data_manager.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "rooms/tool.h"

namespace brockwen::corvane {
namespace {

// The match strikes, the hat turns over and gives up its key, the ladder's twine is cut on its back and the
// ladder unfolds, and the coat buttons turn over.
class CorvaneItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    // Front and back stand in the same list, so a second tap can turn the item round again.
    // HatKey, on view once the key is taken, is in none of the lists.
    ReadHotspot(settings, "matchButton", {Match});
    ReadHotspot(settings, "hatButton", {Hat, HatInsideKey, HatInsideEmpty});
    ReadHotspot(settings, "ladderButton", {TiedLadder, LadderBack});
    ReadHotspot(settings, "openLadderButton", {FreedLadder, OpenLadder});
    ReadHotspot(settings, "buttonButton",
                {FourHoleButton, TwoHoleButton, ThreeHoleButton, FourHoleBack, TwoHoleBack, ThreeHoleBack});
    settings.Required("animeMatch", animeMatch);
  }

  void Offer(Operations& operations) override {
    // The operations hold a bare pointer to this dialog, so they must not be called once it is
    // gone.
    operations["FireMatch"] = [this] { FireMatch(); };
    operations["TapHat"] = [this] { TapHat(); };
    operations["TapLadder"] = [this] { TapLadder(); };
    operations["OpenLadder"] = [this] { TurnOver(FreedLadder, OpenLadder, "switch"); };
    operations["TapButton"] = [this] { TapButton(); };
  }

  // Its frames carry the strike.
  void FireMatch() {
    Replace({Match}, LitMatch, "");
    StartRoutine(animeItem(animeMatch));
  }

  // Turned over, the hat shows the key in its lining; a tap takes it, when the bar has room for it.
  void TapHat() {
    if (Shows(HatInsideKey)) {
      // With no room the tap ends here, without a sound and with the key still in the lining, so
      // it can be tried again.
      if (!ItemManager::Instance().Exchange({HatKey})) return;
      SoundManager::Play("item");
      SetItemType(HatKey);
      return;
    }
    SoundManager::Play("item");
    if (Shows(Hat)) {
      // Keeps the key from turning up twice: Hat turns to HatInsideKey until the key is taken, and
      // to HatInsideEmpty from then on.
      SetItemType(Got(HatKey) ? HatInsideEmpty : HatInsideKey);
    } else {
      SetItemType(Hat);
    }
  }

  // The twine is knotted on the back, where only the knife cuts it.
  void TapLadder() {
    if (Shows(LadderBack) && IsSelected(Knife)) {
      // Saved first because PutAwayKnifeWhenDone depends on it; after that call, this cut would
      // come too late to count.
      DataManager::Instance().SaveFlagStatus(LadderCut, LogicStatus::Clear);
      // LadderBack is only the face on view; the item given up is TiedLadder.
      Replace({TiedLadder}, FreedLadder, "sickle");
      PutAwayKnifeWhenDone();
      return;
    }
    TurnOver(TiedLadder, LadderBack);
  }

  void TapButton() {
    if (Shows(FourHoleButton) || Shows(FourHoleBack)) return TurnOver(FourHoleButton, FourHoleBack);
    if (Shows(TwoHoleButton) || Shows(TwoHoleBack)) return TurnOver(TwoHoleButton, TwoHoleBack);
    // Of the six faces listed for buttonButton, only the three-hole pair is left here. A further
    // button needs its own test above.
    TurnOver(ThreeHoleButton, ThreeHoleBack);
  }

  AnimeParam animeMatch;
};

class CorvaneOriginalManager final : public HintTable {
  // With the panel still on and the hat worn, the condition for 127 is false; with the hat off it
  // holds, and 126 is the one still false. Once the panel is off, both hold wherever the hat is.
  std::vector<HintStep> Steps() const override {
    return {
        {Got(IronKey), 101},
        {Used(IronKey), 102},
        {Clear(ChestBottomSolved), 103, 104},
        {Got(TwoHoleButton), 105},
        {Got(ThreeHoleButton), 106},
        {Clear(CoatButtoned), 107, 108},
        {Got(Hat), 109},
        {Got(HatKey), 110},
        {Used(HatKey), 111},
        {Used(Log), 112, 113},
        {Used(Axe), 114},
        {Used(Firewood), 115, 116},
        {Clear(TinSolved), 117, 118},
        {Got(LitMatch), 119},
        {Used(LitMatch), 120},
        {Got(BlueKey), 121},
        {Clear(CupboardSolved), 122, 123},
        {Used(DrawerKnob), 124},
        {Got(Screwdriver), 125},
        // Which side of the cabinet stands open follows the hat.
        {Clear(PanelUnscrewed) or not Used(Hat), 127},
        {Clear(PanelUnscrewed), 126},
        {Clear(LadderBoxSolved), 128, 129},
        {Got(TiedLadder), 130},
        {Got(FreedLadder), 131, 132},
        {Used(FreedLadder), 133, 134},
        {Clear(CabinetOrderSolved) or not Used(Hat), 135},
        {Clear(CabinetOrderSolved), 136, 137},
        {Used(SmallCog) and Used(BigCog), 138},
        {Used(BlueKey), 139},
        {Got(RedKey), 140},
        {Clear(DeskUnscrewed), 141},
        {Clear(DeskOrderSolved), 142, 143},
        {Got(Crank), 144, 145},
        {Used(RedKey), 146},
        {Used(Crank), 147},
        {Used(Icicle), 148, 149},
        {Used(DoorKey), 150},
        {Finally(), 151, 152},
    };
  }
};

}  // namespace

// The jobs may come in either order: with PanelUnscrewed clear and DeskUnscrewed not, the
// screwdriver stays.
void PutAwayScrewdriverWhenDone() { PutAwayWhenDone(Screwdriver, {PanelUnscrewed, DeskUnscrewed}); }

void PutAwayKnifeWhenDone() { PutAwayWhenDone(Knife, {LadderCut, CordCut}); }

// The cabinet and coat classes sit in unnamed namespaces, so they can't be named here and their
// own files add them.
void AddComponents(ComponentTable& table) {
  table.Add<CorvaneItemDialog, CorvaneOriginalManager>();
  AddHearthViews(table);
  AddCoatViews(table);
  AddDeskViews(table);
  AddBackRoomViews(table);
  AddCabinetViews(table);
}

}  // namespace brockwen::corvane
