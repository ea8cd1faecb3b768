#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "replay/script.h"

namespace brockwen {
namespace {

// What goes back into the bar from a slot or the doll's shelf comes only when it fits: with six items in the
// bar, a tap on a full place changes nothing.
TEST(Drennick, AFullBarLeavesEachPlaceAsItWas) {
  const std::string toSlot = R"(
    enter drennick
    tap start
    tap right
    tap right
    tap toDrawerLock
    tap digit1 x4
    tap digit2 x2
    tap digit3 x3
    tap check
    tap driver
    tap down
    tap right
    tap toShelf
    tap row
    tap toSlot
    item plus-driver
    tap bolt
  )";
  struct Case {
    std::string put;  // Lays the item in its place.
    std::string item;
    std::string tapped;  // The place, tapped again with the bar full.
    LogicFlags flag;
  };
  const Case cases[] = {
      {"tap slot", "grape-panel", "slot", LogicFlags::LogicFlag003},
      {"tap down\ntap down\ntap right\ntap right\ntap toShelf\ntap leftEnd", "doll", "takeLeft",
       LogicFlags::LogicFlag006},
  };
  for (const Case& place : cases) {
    Player player;
    RunScript(player, toSlot, "to the slot");
    ItemManager& bar = ItemManager::Instance();
    bar.AddItem(player.Item(place.item));
    RunScript(player, "item " + place.item + "\n" + place.put, "laying it down");
    const LogicStatus laid = DataManager::Instance().GetFlagStatus(place.flag);
    ASSERT_NE(laid, LogicStatus::None) << place.item;
    for (const char* filler : {"shovel", "map", "leaves", "apple", "match"}) bar.AddItem(player.Item(filler));
    ASSERT_FALSE(bar.HasRoom({player.Item(place.item)}));
    RunScript(player, "tap " + place.tapped, "tapping it with a full bar");
    EXPECT_EQ(DataManager::Instance().GetFlagStatus(place.flag), laid) << place.item;
    EXPECT_FALSE(bar.HasRoom({player.Item(place.item)})) << place.item;
  }
}

}  // namespace
}  // namespace brockwen
