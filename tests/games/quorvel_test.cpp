// Quorvel's own rules: the console that waits for its gear, the screwdriver that never leaves, and the
// chest's lights, which must be right in place and in size.

#include <gtest/gtest.h>

#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next, and goes on with the script.
void PlayFrom(const std::string& line, const std::string& script) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/quorvel/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  Player player;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  RunScript(player, script, line);
}

// Until the gear is fitted the console is dead: a player who knows the order cannot take the tin while the
// hoist's things still fill the bar.
TEST(Quorvel, ConsoleStaysShutUntilTheGearIsIn) {
  PlayFrom("expect hint 119", R"(
    tap right
    tap toConsole
    tap toButtons
    expect room Room10_01_01
    expect no-control push3
    expect no-control check
    expect no-control tin
  )");
}

// The screwdriver opens the tin and every cover, and tightens the terminal at the end.
TEST(Quorvel, ScrewdriverStaysInTheBarThroughAllItsJobs) {
  PlayFrom("expect hint 134", "expect bar driver beacon heart-cell");
}

// The right place at the wrong size, and the right size at the wrong place, both leave the chest shut.
TEST(Quorvel, ChestLightsMustMatchInPlaceAndSize) {
  const std::string wrongs[] = {"tap spot1 x3\ntap spot2\ntap spot3 x3",
                                "tap spot1 x2\ntap spot2 x3\ntap spot3 x3"};
  for (const std::string& wrong : wrongs) {
    PlayFrom("tap spot1 x2", wrong + "\ntap check\nexpect room Room10_04_02\nexpect control spot1");
  }
}

}  // namespace
}  // namespace brockwen
