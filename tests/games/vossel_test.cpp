// The card lock, the knife and the basket, whose rules no other game has.

#include <gtest/gtest.h>

#include "core/item_manager.h"
#include "games/torvel/torvel.h"
#include "replay/script.h"

namespace brockwen::torvel {
namespace {

class CiderKitchen : public testing::Test {
 protected:
  void StartWith(std::initializer_list<ItemTypes> items) {
    Play("enter vossel \n tap start");
    for (const ItemTypes item : items) ItemManager::Instance().AddItem(item);
  }

  void Play(const std::string& script) { RunScript(player, script); }

  // Forgets the sounds of the first script, so that the second can expect its own.
  void Hear(const std::string& before, const std::string& script) {
    Play(before);
    player.Device().audio.heard.clear();
    Play(script);
  }

  Player player;
};

TEST_F(CiderKitchen, CardSlotAnswersOnlyToTheCardAndKeepsItOnlyWhenTheDialsAreRight) {
  StartWith({Knife, Card});
  Play("tap right \n tap toCardLock");
  Hear("item card", "tap slot \n expect sounds incorrect \n expect bar knife card");
  Hear("tap dial1 \n tap dial2 x5 \n tap dial3 x3 \n item knife", "tap slot \n expect sounds");
  Play("item card \n tap slot \n expect room Room02_02 \n expect bar knife");
}

TEST_F(CiderKitchen, AppleIsCutByNothingButTheKnife) {
  StartWith({Knife, Screwdriver, GreenApple});
  Hear("item green-apple \n item green-apple", "tap cut \n expect sounds");
  Hear("item screwdriver", "tap cut \n expect sounds \n expect bar knife screwdriver green-apple");
  Hear("item knife", "tap cut \n expect sounds sickle \n expect bar knife screwdriver green-halves");
}

// Otherwise the card and the small key could still fill slots that the three apples need.
TEST_F(CiderKitchen, TinAndChestRefuseTheirAnswersUntilTheCardAndTheSmallKeyAreUsedUp) {
  StartWith({Card, SmallKey});
  Hear("tap toTinLock \n tap dial1 x3 \n tap dial3 \n tap dial4 x2", "tap check \n expect sounds incorrect");
  Play("tap down \n tap left \n tap left \n tap toChestLock");
  Hear("tap mark1 x3 \n tap mark2 \n tap mark4 x2", "tap check \n expect sounds incorrect");
  ItemManager::Instance().RemoveItem(SmallKey);
  Play("tap check \n expect control screwdriver");
}

}  // namespace
}  // namespace brockwen::torvel
