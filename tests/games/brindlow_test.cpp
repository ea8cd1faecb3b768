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

// Each locked thing rattles under a tap without its item, with another item or none, and takes its own.
TEST(Brindlow, LockedThingsRattleUntilTheirItemIsUsed) {
  struct Case {
    std::string way;  // From the door's wall to the lock's view.
    std::string lock;
    std::string item;
    std::string opened;  // What shows that the item went in.
  };
  const Case cases[] = {
      {"tap toDoor", "keyhole", "door-key", "expect cleared"},
      {"tap right\ntap toWardrobe", "bolts", "wrench", "expect room Room02_02_01"},
      {"tap right\ntap right\ntap toTable", "heartHole", "heart-key", "expect room Room03_02_03"},
      {"tap right\ntap right\ntap toTable", "starHole", "star-key", "expect room Room03_02_04"},
      {"tap right\ntap right\ntap toTable", "moonHole", "moon-key", "expect room Room03_02_05"},
  };
  for (const Case& each : cases) {
    Player player;
    RunScript(player, "enter brindlow\ntap start\n" + each.way, each.lock);
    player.Device().audio.heard.clear();
    const std::string other = each.item == "wrench" ? "coin" : "wrench";
    ItemManager::Instance().AddItem(player.Item(other));
    ItemManager::Instance().AddItem(player.Item(each.item));
    RunScript(player,
              "tap " + each.lock + "\nexpect sounds metal\nitem " + other + "\ntap " + each.lock +
                  "\nexpect sounds item metal\nitem " + each.item + "\ntap " + each.lock + "\n" + each.opened,
              each.lock);
  }
}

}  // namespace
}  // namespace brockwen
