// The doll's house, whose rules no other game has.

#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/room_manager.h"
#include "engine/widgets/image.h"
#include "games/pellimar/pellimar.h"
#include "replay/script.h"

namespace brockwen::pellimar {
namespace {

// The constructor gives all three windows and ends in front of the empty holes, so each test
// starts from there with nothing fitted.
class DollsHouse : public testing::Test {
 protected:
  DollsHouse() {
    Play("enter pindrel \n tap start");
    for (const ItemTypes window : {RoundWindow, SquareWindow, TriangleWindow}) {
      ItemManager::Instance().AddItem(window);
    }
    Play("tap toHouse \n tap toHoles");
  }

  void Play(const std::string& script) { RunScript(player, script); }
  // One shape names both the item and its hole: `round` selects `round-window` and taps
  // `roundHole`.
  void Fit(const std::string& shape) { Play("item " + shape + "-window \n tap " + shape + "Hole"); }

  // The wheels are left 5, 2 and 3 taps from their start, and one more tap on `wheel3` makes the
  // answer. The sounds are cleared last, so the tests hear only what follows.
  void ComeWithinOneTapOfTheAnswer() {
    for (const char* shape : {"triangle", "round", "square"}) Fit(shape);
    Play("tap wheel1 x5 \n tap wheel2 x2 \n tap wheel3 x3");
    player.Device().audio.heard.clear();
  }

  std::string Picture() {
    return player.Program()
        .FindByName(RoomManager::Instance().GetCurrentRoom())
        ->Find<Image>()
        ->picture.Name();
  }

  Player player;
};

class TwoWindows : public DollsHouse,
                   public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// The picture's name puts the two shapes in alphabetical order, whichever was fitted first:
// triangle and then round gives `round-triangle`. With one hole still empty, `toHoles` must remain
// after stepping back.
TEST_P(TwoWindows, ShowAsTheyAreFitted) {
  const auto& [first, second] = GetParam();
  Fit(first);
  EXPECT_EQ(Picture(), "Room01_02_open/" + first);
  Fit(second);
  EXPECT_EQ(Picture(), "Room01_02_open/" + std::min(first, second) + "-" + std::max(first, second));
  Play("tap down \n expect control toHoles");
}

INSTANTIATE_TEST_SUITE_P(Pindrel, TwoWindows,
                         testing::Values(std::pair("round", "square"), std::pair("square", "triangle"),
                                         std::pair("triangle", "round")));

TEST_F(DollsHouse, LetsTheProgramSleepWhileItWatchesTheWheels) {
  ComeWithinOneTapOfTheAnswer();
  const auto frames = player.Program().Time().frame;
  player.Wait(5);
  // A watch that asked for a new frame at each step would go far beyond two frames in this wait.
  EXPECT_LE(player.Program().Time().frame - frames, 2);
}

TEST_F(DollsHouse, OpensAtTheLastWheelWhichThenTurnsNoFurther) {
  ComeWithinOneTapOfTheAnswer();
  // The test does its own waiting from here, to look between the last tap and the change of room.
  // After 0.15 the wheel is already dead but the view has not moved, and after 0.25 in all it has.
  player.hurried = true;
  player.Tap("wheel3");
  player.Wait(0.15);
  EXPECT_FALSE(player.CanTap("wheel3"));
  EXPECT_EQ(RoomManager::Instance().GetCurrentRoom(), "Room01_02_logic");
  player.Wait(0.1);
  EXPECT_EQ(RoomManager::Instance().GetCurrentRoom(), "Room01_02_item");
  Play("expect sounds input correct");
}

// Here the player leaves in that short gap, and `toBedroom` must still lead to the opened room.
TEST_F(DollsHouse, StaysOpenForOneWhoStepsBackBeforeItHasMovedOn) {
  ComeWithinOneTapOfTheAnswer();
  Play(R"(hurry tap wheel3
          tap down
          expect room Room01_02
          tap toBedroom
          expect room Room01_02_item)");
}

TEST_F(DollsHouse, IsSolvedAnewOnEachVisitToItsWheels) {
  ComeWithinOneTapOfTheAnswer();
  // Kept from the time before the move, because the test returns to this room directly.
  Room& wheels = *player.Program().FindByName("Room01_02_logic")->Find<Room>();
  Play("tap wheel3 \n expect sounds input correct");

  RoomManager::Instance().MoveRoom(wheels);
  // Coming back clears the flag, but the wheels still stand at the answer, so the house opens
  // again without a tap. That is why `correct` is heard with no `input` before it.
  EXPECT_FALSE(DataManager::Instance().IsClearFlag(HouseSolved));
  Play("wait 0.1 \n wait 0.3 \n expect sounds correct \n expect room Room01_02_item");
}

}  // namespace
}  // namespace brockwen::pellimar
