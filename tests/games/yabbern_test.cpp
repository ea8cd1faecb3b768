// Yabbern's own rules, where its walkthrough takes only one of the ways.

#include <gtest/gtest.h>

#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next, and goes on with the script.
void PlayFrom(const std::string& line, const std::string& script) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/yabbern/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  Player player;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  RunScript(player, script);
}

// A wrong hit starts the order again, and is not its first hit; leaving the game forgets a half-hit order.
TEST(Yabbern, MolesCountOnlyAnUnbrokenOrderHitInOneVisit) {
  PlayFrom("tap moleL", R"(
    tap moleL
    tap moleR
    tap moleL
    tap moleR
    tap moleC
    tap moleR
    tap moleL
    expect control moleL
    tap down
    tap toMoles
    tap moleL
    tap moleR
    tap moleC
    tap down
    tap toMoles
    tap moleR
    tap moleL
    expect control moleL
    tap down
    tap toMoles
    tap moleL
    tap moleR
    tap moleC
    tap moleR
    tap moleL
    expect no-control moleL
    tap key
    expect bar tent-card door-key
  )");
}

// The platforms take no taps while the train runs, and what they hold is saved before it starts.
TEST(Yabbern, PlatformsStayRightWhileTheTrainRunsAndAfterARestart) {
  PlayFrom("tap plate3", R"(
    hurry tap plate3
    expect no-control plate1
    expect bar tent-card
    restart
    enter yabbern
    tap continue
    tap left
    tap toPlatforms
    expect no-control plate1
    tap star
    expect bar tent-card star-piece
  )");
}

// The engine chuffs on every frame of its run out of the shed.
TEST(Yabbern, TrainChuffsAsItLeavesItsShed) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/yabbern/walkthrough.txt");
  const std::size_t end = walkthrough.find("\ntap push\n");
  ASSERT_NE(end, std::string::npos);
  Player player;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  player.Device().audio.heard.clear();
  RunScript(player, R"(
    tap push
    expect sounds switch slide slide slide slide slide
  )");
}

}  // namespace
}  // namespace brockwen
