// Lundrake's own rules: the orders of play that its walkthrough does not take, and the tools that leave the
// bar.

#include <gtest/gtest.h>

#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next, and goes on with the script.
void PlayFrom(const std::string& line, const std::string& script) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/lundrake/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  Player player;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  RunScript(player, script, line);
}

// The photograph's bolt keeps the hex key, which the crank's bracket still needs.
TEST(Lundrake, PhotographRefusesTheHexKeyWhileTheCrankIsHeld) {
  PlayFrom("tap toBracket", R"(
    tap right x2
    tap upstairs
    tap right
    tap toPhoto
    tap lift
    item hex-key
    tap back
    expect control lift
    expect bar hex-key
  )");
}

// Each of these would hide for good what must be taken first.
TEST(Lundrake, LaterStepsWaitForWhatLiesInTheirWay) {
  const std::pair<std::string, std::string> cases[] = {
      {"tap spoon", "expect no-control toDust\ntap spoon\nexpect control toDust"},
      {"tap wrench", "expect no-control keyhole\ntap wrench\nexpect control keyhole"},
      {"tap chainKey",
       "expect no-control bucketButton\ntap chainKey\ntap down\ntap toBucket\n"
       "expect control bucketButton"},
  };
  for (const auto& [line, script] : cases) PlayFrom(line, script);
}

// Five positions for four segments: eight taps light three.
TEST(Lundrake, HeightBarGoesDarkAfterItsLastSegment) {
  PlayFrom("tap bar1 x3", R"(
    tap bar1 x8
    tap bar3 x2
    tap check
    expect control driver
  )");
}

TEST(Lundrake, ScissorsAndWrenchLeaveWithTheirLastJobs) {
  PlayFrom("expect hint 126", "expect bar cage-key wrench");
  PlayFrom("expect hint 128", "expect bar iron-ball");
}

}  // namespace
}  // namespace brockwen
