#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "replay/script.h"

namespace brockwen {
namespace {

// From the first room to the kulmora's counter, where the hotcake is paid on the left tray.
constexpr char PayTheHotcake[] = R"(
  tap left
  tap left
  tap toKiosk
  tap toCounter
  tap toPay
  item hotcake
  tap hotcake
  expect room Room06_01_04
)";

// The counter asks for nothing that the clock needs, so the hotcake may be paid before the clock is wound:
// its keyhole and, after it, the way into the kulmora's nest must still be there.
TEST(Kulmora, TheClockStillOpensAfterTheFirstPayment) {
  Player player;
  RunScript(player, "enter kulmora\ntap start", "starting");
  ItemManager::Instance().AddItem(player.Item("hotcake"));
  RunScript(player, PayTheHotcake, "paying the hotcake");
  ItemManager::Instance().AddItem(player.Item("clock-key"));
  RunScript(player, R"(
    tap down
    tap down
    tap left
    tap toClock
    item clock-key
    tap keyhole
    tap toNest
    expect room Room02_02_01
  )",
            "winding the clock");
}

// With six items in the bar, the goods tray keeps the handle, plays no frames and stays where it is.
TEST(Kulmora, AFullBarTakesNothingFromTheGoodsTray) {
  Player player;
  RunScript(player, "enter kulmora\ntap start", "starting");
  ItemManager& bar = ItemManager::Instance();
  bar.AddItem(player.Item("hotcake"));
  RunScript(player, PayTheHotcake, "paying the hotcake");
  for (const char* filler : {"scissors", "scoop", "wrench", "glass", "batter", "coin"})
    bar.AddItem(player.Item(filler));
  ASSERT_TRUE(bar.IsFull());
  RunScript(player, "tap toGoods\ntap handle\nexpect room Room06_01_04_01", "taking the handle");
  EXPECT_FALSE(DataManager::Instance().GotItem(player.Item("handle")));
}

// The match in its box, used on the firebox's coals, strikes and lights them as the lit match does: the
// griddle then bakes.
TEST(Kulmora, TheMatchInItsBoxLightsTheCoals) {
  Player player;
  RunScript(player, "enter kulmora\ntap start", "starting");
  ItemManager& bar = ItemManager::Instance();
  bar.AddItem(player.Item("match"));
  bar.AddItem(player.Item("batter"));
  RunScript(player, R"(
    tap right
    tap right
    tap toStove
    tap toFirebox
    tap door
    tap scoop
    item match
    tap strikeInto
    expect no-control strikeInto
    tap down
    tap toGriddle
    item batter
    tap plate
    expect bar hotcake scoop
  )",
            "lighting the coals with the boxed match");
  EXPECT_TRUE(DataManager::Instance().UsedItem(player.Item("match")));
}

}  // namespace
}  // namespace brockwen
