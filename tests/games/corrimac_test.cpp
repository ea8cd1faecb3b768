#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "replay/script.h"

namespace brockwen {
namespace {

void FillBar(Player& player, std::initializer_list<const char*> items) {
  for (const char* item : items) ItemManager::Instance().AddItem(player.Item(item));
}

// The bottle gives two items for one: with six in the bar it stays corked, and nothing is lost.
TEST(Corrimac, AFullBarKeepsTheBottleCorked) {
  Player player;
  RunScript(player, "enter corrimac\ntap start\ntap toSurf\ntap bottle", "to the bottle");
  FillBar(player, {"coconut", "branch", "pole", "lens", "knife"});
  RunScript(player, "item bottle\nitem bottle\ntap uncork\ntap closeItem", "uncorking it");
  ItemManager& bar = ItemManager::Instance();
  EXPECT_TRUE(bar.HaveItem(player.Item("bottle")));
  EXPECT_FALSE(DataManager::Instance().GotItem(player.Item("paper")));
  EXPECT_FALSE(DataManager::Instance().GotItem(player.Item("empty-bottle")));
}

// A gem comes back out of its hollow only when the bar has room for it, and swaps with the selected gem
// whatever the bar holds.
TEST(Corrimac, TheLockStoneGivesBackAGemOnlyWhereItFits) {
  Player player;
  RunScript(player, "enter corrimac\ntap start\ntap toLagoon\ntap toGate\ntap toStone", "to the lock stone");
  const LogicFlags middle = LogicFlags::LogicFlag017;
  FillBar(player, {"round-gem"});
  RunScript(player, "item round-gem\ntap slotMiddle", "setting the round gem");
  ASSERT_EQ(static_cast<int>(DataManager::Instance().GetFlagStatus(middle)),
            static_cast<int>(player.Item("round-gem")));

  FillBar(player, {"coconut", "branch", "pole", "lens", "knife", "triangle-gem"});
  RunScript(player, "tap slotMiddle", "tapping it with a full bar and no gem selected");
  EXPECT_EQ(static_cast<int>(DataManager::Instance().GetFlagStatus(middle)),
            static_cast<int>(player.Item("round-gem")));

  RunScript(player, "item triangle-gem\ntap slotMiddle", "swapping the gems with a full bar");
  EXPECT_EQ(static_cast<int>(DataManager::Instance().GetFlagStatus(middle)),
            static_cast<int>(player.Item("triangle-gem")));
  EXPECT_TRUE(ItemManager::Instance().HaveItem(player.Item("round-gem")));
}

// The creepers want the knife only the first time: once cut, the way stays open with the knife gone.
TEST(Corrimac, TheCutCreepersStayOpen) {
  Player player;
  RunScript(player, "enter corrimac\ntap start\ntap left\ntap left\ntap toCreepers", "to the creepers");
  FillBar(player, {"knife"});
  RunScript(player, "tap creepers\nexpect room Room07_01", "tapping them with nothing in hand");
  RunScript(player, "item knife\ntap creepers\nexpect room Room07_02\ntap down", "cutting them");
  ItemManager::Instance().RemoveItem(player.Item("knife"));
  RunScript(player, "tap toCreepers\ntap creepers\nexpect room Room07_02", "going back with no knife");
}

}  // namespace
}  // namespace brockwen
