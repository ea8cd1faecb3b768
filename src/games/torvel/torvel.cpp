/*
 * Supplies the item dialog and the hint table, and registers them ahead of the views. The dialog's
 * operations turn the card over, join two parts into the crank and cut the apples one at a time.
 * CutApples and the hint table both ask AllApplesCut, so they agree on when the cutting is
 * finished.
 */
#include "games/torvel/torvel.h"

#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"

namespace brockwen::torvel {
namespace {

// None marks whatever is not a whole apple, which is how CutApples knows to leave it alone.
ItemTypes HalvesOf(ItemTypes item) {
  if (item == RedApple) return RedHalves;
  if (item == GreenApple) return GreenHalves;
  if (item == YellowApple) return YellowHalves;
  return ItemTypes::None;
}

Condition AllApplesCut() { return Got(RedHalves) and Got(GreenHalves) and Got(YellowHalves); }

class TorvelItemDialog final : public ItemDialog {
  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    ReadHotspot(settings, "cardButton", {Card, CardBack});
    ReadHotspot(settings, "handleButton", {Grip, Arm});
    ReadHotspot(settings, "appleButton", {RedApple, GreenApple, YellowApple});
    settings.Required("appleAnimeList", appleAnimeList);
  }

  void Offer(Operations& operations) override {
    operations["BackCard"] = [this] { BackCard(); };
    operations["JoinParts"] = [this] { JoinParts(); };
    operations["CutApples"] = [this] { CutApples(); };
  }

  void BackCard() { TurnOver(Card, CardBack); }
  void JoinParts() { Join(Grip, Arm, Crank); }

  // The knife lasts until the third cut.
  void CutApples() {
    const ItemTypes halves = HalvesOf(ItemType);
    if (!IsSelected(Knife) || halves == ItemTypes::None) return;
    Replace({ItemType}, halves, "sickle");
    // Asked after the exchange so that the newest halves count: with red and green already cut,
    // cutting the yellow makes all three true and the knife goes. Asked before it, the third cut
    // would leave the knife behind.
    if (AllApplesCut()) ItemManager::Instance().RemoveItem(Knife);
    StartRoutine(animeItem(appleAnimeList));
  }

  AnimeParam appleAnimeList;
};

class TorvelOriginalManager final : public HintTable {
  // Steps follow play, not flag numbers. One tap on the basket takes all three apples, so
  // Got(RedApple) speaks for the others too.
  std::vector<HintStep> Steps() const override {
    return {
        {Got(Knife), 101},         {Got(Grip), 102},         {Clear(BottlesSolved), 103},
        {Clear(CycleSolved), 104}, {Clear(CardSolved), 105}, {Clear(JamSolved), 106},
        {Used(SmallKey), 107},     {Clear(TapsSolved), 108}, {Used(Screwdriver), 109},
        {Got(Crank), 110},         {Used(Crank), 111},       {Got(RedApple), 112},
        {AllApplesCut(), 113},     {Clear(PipsSolved), 114}, {Finally(), 115},
    };
  }
};

}  // namespace

void AddComponents(ComponentTable& table) {
  table.Add<TorvelItemDialog, TorvelOriginalManager>();
  AddViews(table);
}

}  // namespace brockwen::torvel
