// Ostrevel's own rules, where its walkthrough takes only one of the ways.

#include <gtest/gtest.h>

#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next, and goes on with the script.
void PlayFrom(const std::string& line, const std::string& script) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/ostrevel/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  Player player;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
  RunScript(player, script);
}

TEST(Ostrevel, CellUnderThePillowCanBeTakenOnlyOnceItIsLifted) {
  PlayFrom("tap phone", R"(
    expect no-control cell
    tap phone
    expect no-control cell
    tap pillow
    tap cell
    expect bar phone cell
  )");
}

// The order is left, right, middle, left. A wrong press is refused, with its sound and a shake, puts the
// lamps out, and is not the first of a new try, so that after left, left, right, middle, left only the last
// left counts.
TEST(Ostrevel, WrongLampStartsTheOrderAgainWithoutCountingItself) {
  PlayFrom("tap lampL", R"(
    tap lampL
    tap lampL
    expect sounds button button item paper item correct paper item input incorrect
    tap lampR
    tap lampC
    tap lampL
    expect no-control tank
    tap lampR
    tap lampC
    tap lampL
    tap tank
    expect bar phone cell blue-tank yellow-tank
  )");
}

TEST(Ostrevel, DroneRefusesItsFirstFlightUntilItStandsOnItsPad) {
  PlayFrom("expect hint 112", R"(
    item charged-phone
    item charged-phone
    tap droneIcon
    tap point1
    expect control point1
    expect no-control backHome
    tap closeItem
    item charged-phone
    item charged-phone
    expect control gameIcon
    tap closeItem
    tap toPad
    item drone
    tap pad
    item charged-phone
    item charged-phone
    tap droneIcon
    tap point1
    expect control backHome
    expect no-control point1
  )");
}

TEST(Ostrevel, FrontDoorOpensToTheKeyFromTheSafeAlone) {
  PlayFrom("item door-key", R"(
    tap door
    expect no-control toMenu
    item door-key
    tap door
    expect cleared
  )");
}

}  // namespace
}  // namespace brockwen
