// Ruvenna's own rules, where its walkthrough takes only one of the ways.

#include <gtest/gtest.h>

#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next, and goes on with the script.
void PlayFrom(const std::string& line, const std::string& script) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/ruvenna/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  Player player;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  RunScript(player, script);
}

TEST(Ruvenna, CasketOpensToItsKeyAlone) {
  PlayFrom("item box-key", R"(
    tap unlock
    item hoe
    tap unlock
    expect bar hoe box-key casket
  )");
}

TEST(Ruvenna, RackGivesUpItsLanceOnceAndLeavesTheSpanner) {
  PlayFrom("tap toGauntlet", R"(
    tap toGauntlet
    item lance
    tap hand
    restart
    enter ruvenna
    tap continue
    tap left
    tap toRack
    item spanner
    tap 354 500
    expect bar sceptre spanner
  )");
}

TEST(Ruvenna, KingTakesTheCrownFirstTooAndKeepsHisKeyUntilHeHasBoth) {
  PlayFrom("tap toKing", R"(
    tap toKing
    item rope
    tap king
    item crown
    tap king
    expect bar sceptre rope
    expect no-control key
    item sceptre
    tap king
    tap key
    expect bar royal-key rope
  )");
}

}  // namespace
}  // namespace brockwen
