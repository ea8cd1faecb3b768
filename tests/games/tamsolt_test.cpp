#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// The walkthrough, as far as the letter wheels of the well's little door, which it leaves standing at rest.
std::string ToTheLetterWheels() {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/tamsolt/walkthrough.txt");
  const std::string last = "tap toLetterWheels\n";
  return walkthrough.substr(0, walkthrough.find(last) + last.size());
}

constexpr auto WellDoorSolved = LogicFlags::LogicFlag012;

// The wheels open the door as soon as they spell R T E O (5, 7, 1 and 4 taps from A). They keep their places
// while the player walks about, and stand at A again on the first showing after the game is entered anew from
// its title.
TEST(Tamsolt, TheLetterWheelsKeepTheirPlacesUntilTheGameIsEnteredAgain) {
  struct Case {
    std::string between;  // Done after two taps on the first wheel.
    int firstWheelTapsAfter;
  };
  const Case cases[] = {
      {"tap down\ntap toLetterWheels", 3},
      {"tap home\ntap closeAd\ntap continue\ntap left\ntap left\ntap toDoor\ntap open\ntap toWell\n"
       "tap toLetterWheels",
       5},
  };
  for (const Case& each : cases) {
    Player player;
    RunScript(player, ToTheLetterWheels() + "tap wheel1 x2\n" + each.between, "to the wheels");
    ASSERT_FALSE(DataManager::Instance().IsClearFlag(WellDoorSolved)) << each.between;
    RunScript(player,
              "tap wheel1 x" + std::to_string(each.firstWheelTapsAfter) +
                  "\ntap wheel2 x7\ntap wheel3\ntap wheel4 x4\nexpect room Room05_02_03",
              each.between);
    EXPECT_TRUE(DataManager::Instance().IsClearFlag(WellDoorSolved)) << each.between;
  }
}

}  // namespace
}  // namespace brockwen
