/*
 * Plays one game by script to check how its chest and two of its locks behave when a player leaves
 * the usual order. The first test fits knobs into the chest in various selections and orders and
 * reads the resulting picture from the room's image, and the second enters lock answers at the
 * very start of a play.
 */
#include <gtest/gtest.h>

#include "core/item_manager.h"
#include "engine/widgets/image.h"
#include "replay/script.h"

namespace brockwen {
namespace {

TEST(Nessaby, ChestShowsTheKnobsThatAreFitted) {
  const std::map<std::string, std::string> sockets{
      {"square", "topSocket"}, {"triangle", "middleSocket"}, {"round", "bottomSocket"}};
  // The picture does not depend on the order of fitting: round and then square still gives
  // `square-round`. The triangle shows only beside the square, so alone it leaves the chest
  // `bare`, and with the round knob the picture is just `round`.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"square"}, "square"},
      {{"round"}, "round"},
      {{"triangle"}, "bare"},
      {{"triangle", "round"}, "round"},
      {{"square", "triangle"}, "square-triangle"},
      {{"round", "square"}, "square-round"},
      {{"round", "triangle", "square"}, "all"},
  };
  for (const auto& [shapes, picture] : cases) {
    Player player;
    RunScript(player, "enter nessaby\ntap start\ntap left", "to the chest");
    for (const std::string& shape : shapes) {
      const ItemTypes knob = player.Item(shape + "-knob");
      ItemManager::Instance().AddItem(knob);
      // The knob has to be selected before its socket is tapped, since the tap on the socket uses
      // the selected item.
      player.TapItem(knob);
      player.Tap(sockets.at(shape));
    }
    EXPECT_EQ(player.Program().FindByName("Room04")->Find<Image>()->picture.Name(), "Room04/" + picture);
  }
}

// Otherwise the chest would have to show the triangle alone, or frames with knobs not yet found.
TEST(Nessaby, KnownAnswersWinNoKnobOutOfTurn) {
  Player player;
  RunScript(player, R"(
    enter nessaby
    tap start
    tap right
    tap toHatchLock
    tap dial1
    tap dial2 x3
    tap dial3 x5
    tap dial4 x6
    tap check
    expect room Room02_02
    tap down
    tap right
    tap toCupboardLock
    tap dial1 x5
    tap dial2 x3
    tap dial3 x4
    tap check
    expect room Room03_02
  )",
            "early answers");
}

}  // namespace
}  // namespace brockwen
