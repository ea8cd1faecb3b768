#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "engine/widgets/image.h"
#include "replay/script.h"

namespace brockwen {
namespace {

// The hats count their order only within one visit, only while the opened playbill has been got, and a wrong
// hat sets the count back without beginning a new one.
TEST(Brindlow, HatsComeOutInThePlaybillsOrderWithinOneVisit) {
  struct Case {
    bool playbill;
    std::vector<std::string> taps;  // "leave" steps out of the view and back in.
    bool solved;
  };
  const Case cases[] = {
      {true, {"hat4", "hat2", "hat1", "hat3"}, true},
      {true, {"hat4", "hat4", "hat2", "hat1", "hat3"}, false},
      {true, {"hat1", "hat4", "hat2", "hat1", "hat3"}, true},
      {true, {"hat4", "hat2", "leave", "hat1", "hat3"}, false},
      {true, {"hat4", "hat2", "hat3", "hat1", "hat3"}, false},
      {false, {"hat4", "hat2", "hat1", "hat3"}, false},
  };
  for (const Case& each : cases) {
    Player player;
    RunScript(player, "enter brindlow\ntap start\ntap right\ntap toHats", "to the hats");
    if (each.playbill) ItemManager::Instance().AddItem(player.Item("open-playbill"));
    for (const std::string& tap : each.taps) {
      if (tap == "leave") {
        RunScript(player, "tap down\ntap toHats", "out and back");
      } else {
        player.Tap(tap);
      }
    }
    EXPECT_EQ(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag002), each.solved) << each.taps.size();
    const std::string shown = player.Program().FindByName("Room02_01")->Find<Image>()->picture.Name();
    EXPECT_EQ(shown, each.solved ? "Room02_01/up3-bird" : "Room02_01/up3") << each.taps.size();
  }
}

// The dove is taken with the playbill that called it; the hat stays up, and goes down at the next tap.
TEST(Brindlow, TakingTheDoveTakesThePlaybillAndLeavesTheHatUp) {
  Player player;
  RunScript(player, "enter brindlow\ntap start\ntap right\ntap toHats", "to the hats");
  ItemManager::Instance().AddItem(player.Item("open-playbill"));
  RunScript(player, "tap hat4\ntap hat2\ntap hat1\ntap hat3\ntap dove\nexpect bar big-dove", "the dove");
  const auto shown = [&] { return player.Program().FindByName("Room02_01")->Find<Image>()->picture.Name(); };
  EXPECT_EQ(shown(), "Room02_01/up3");
  player.Tap("hat3");
  EXPECT_EQ(shown(), "Room02_01/down");
}

// The locked stage door rattles under a tap without its key, with another item or none, and opens to the key.
TEST(Brindlow, LockedDoorRattlesUntilItsKeyIsUsed) {
  Player player;
  RunScript(player, R"(
    enter brindlow
    tap start
    tap toDoor
    expect sounds button button
    tap keyhole
    expect sounds metal
  )");
  ItemManager::Instance().AddItem(player.Item("wrench"));
  ItemManager::Instance().AddItem(player.Item("door-key"));
  RunScript(player, R"(
    item wrench
    tap keyhole
    expect sounds item metal
    item door-key
    tap keyhole
    expect cleared
  )");
}

}  // namespace
}  // namespace brockwen
