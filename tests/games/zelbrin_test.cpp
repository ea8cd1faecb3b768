// Zelbrin's own rules, where its walkthrough takes only one of the ways.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/item_manager.h"
#include "engine/widgets/image.h"
#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next, and forgets what was heard on the way.
void PlayTo(Player& player, const std::string& line) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/zelbrin/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  player.Device().audio.heard.clear();
}

// The roll still opens once the bar is out, so that the can opener left in it can be seen; it gives nothing
// more.
TEST(Zelbrin, ToolRollGivesUpItsLeverBarAtTheThirdTapAndStillOpensAfter) {
  Player player;
  PlayTo(player, "tap pull x3");
  RunScript(player, R"(
    tap pull x2
    expect bar tool-roll
    expect sounds item item
    tap pull
    expect bar tool-roll lever-bar
    expect sounds item
    tap closeItem
    item tool-roll
    item tool-roll
    tap pull x2
    expect sounds cancel item item item item
  )");
  const auto face = [&] { return player.Program().FindByName("itemView")->Find<Image>()->picture.Name(); };
  EXPECT_EQ(face(), "itemView/roll-emptied");
  RunScript(player, R"(
    tap pull
    expect bar tool-roll lever-bar
    expect sounds item
    expect control pull
  )");
  EXPECT_NE(face(), "itemView/roll-emptied");
}

TEST(Zelbrin, FullBarLeavesTheLeverBarInTheRollSilently) {
  Player player;
  PlayTo(player, "tap pull x3");
  for (const char* name : {"spotted-zelbrin", "starred-zelbrin", "needle-zelbrin", "wrench", "float"}) {
    ItemManager::Instance().AddItem(player.Item(name));
  }
  RunScript(player, R"(
    tap pull x2
    expect sounds item item
    tap pull
    expect sounds
    expect bar tool-roll spotted-zelbrin starred-zelbrin needle-zelbrin wrench float
    expect control pull
  )");
}

// A chain with a gap would run for nothing, and its button could not be pressed again.
TEST(Zelbrin, StartButtonWaitsForTheRamp) {
  Player player;
  RunScript(player, R"(
    enter zelbrin
    tap start
    tap toStart
    expect no-control button
  )");
}

// The locked door answers with a rattle, and nothing more, until the console has unlocked it.
TEST(Zelbrin, LockedDoorRattles) {
  Player player;
  RunScript(player, R"(
    enter zelbrin
    tap start
    tap left
    tap left
    expect room Room07
    expect sounds button button
    tap door
    expect sounds metal
    expect room Room07
  )");
}

// Otherwise the paper could stay in the bar for good: the safe takes the opened paper away when it opens.
TEST(Zelbrin, SafeStaysShutToItsAnswerUntilThePaperIsUnfolded) {
  Player player;
  RunScript(player, R"(
    enter zelbrin
    tap start
    tap toSafe
    tap dial2
    tap try
    expect no-control wrench
    expect control try
  )");
}

// The walkthrough pulls once for the shutter and once for the balloon; any other pull only rattles.
TEST(Zelbrin, LeverRattlesBeforeTheNeedleIsSetAndAfterTheBalloonHasPopped) {
  for (const char* line : {"expect hint 110", "expect hint 116"}) {
    Player player;
    PlayTo(player, line);
    RunScript(player, fmt::format(R"(
      tap lever
      expect sounds switch metal
      {}
    )",
                                  line));
  }
}

// Nothing in the picture says that the needle zelbrin must leave its cradle first, so the beds do not wait
// for it.
TEST(Zelbrin, BedsTakeTheirZelbrinsWhileTheNeedleZelbrinIsStillInItsCradle) {
  Player player;
  PlayTo(player, "tap needle");
  RunScript(player, R"(
    item striped-zelbrin
    tap beds
    expect sounds item item chirp
    expect bar tool-roll wrench
    tap needle
    expect bar tool-roll needle-zelbrin wrench
  )");
}

TEST(Zelbrin, DockTakesOnlyItsThreeZelbrinsAndItsOverviewShowsWhichAreIn) {
  Player player;
  PlayTo(player, "item striped-zelbrin");
  RunScript(player, R"(
    item needle-zelbrin
    expect sounds item
    tap beds
    expect sounds
    item spotted-zelbrin
    tap beds
    expect sounds item item chirp
    expect bar tool-roll striped-zelbrin wrench needle-zelbrin starred-zelbrin
    item starred-zelbrin
    tap beds
    expect no-control toCan
    tap down
  )");
  EXPECT_EQ(player.Program().FindByName("Room08")->Find<Image>()->picture.Name(), "Room08/two-three");
}

}  // namespace
}  // namespace brockwen
