// Locks whose answers only their code knows, told to the game checks through the answer sheet.

#include <gmock/gmock.h>

#include "games/locks.h"
#include "games/wanderer.h"
#include "replay/script.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

// An order that counts only while the gem is held, two sockets and two figures open the door, which the gem
// opens. Random presses hardly ever give the order of ten.
constexpr char CodeLocks[] = R"(
world:
  opened: {clear: [first, second, third]}
Room01:
  art: grid.svg
  GetRoom: {getParam: {ItemType: key, GetButton: key, BeforeSpriteName: plain, AfterSpriteName: plain}}
  children:
    key: {over: spot-1, EventButton: item}
    toOrder: {over: spot-2, ZoomButton: Room01_01}
    toSockets: {over: spot-3, ZoomButton: Room01_02}
    toFigures: {over: spot-4, ZoomButton: Room01_03}
    toDoor: {over: spot-5, when: opened, ZoomButton: Room01_04}
    toGem: {over: spot-6, ZoomButton: Room01_05}
    toSaw: {over: spot-7, ZoomButton: Room01_06}
Room01_01:
  art: grid.svg
  TestOrderRoom: {buttons: [press1..3], logicFlag: first, holding: gem}
  children:
    press1..3: {over: spot-$n, EventButton: input}
Room01_02:
  art: grid.svg
  TestSocketsRoom: {sockets: [socket1..2], logicFlag: second}
  children:
    socket1..2: {over: spot-$n, EventButton: place}
Room01_03:
  art: grid.svg
  TestFiguresRoom: {figures: [figure1..2], logicFlag: third}
  children:
    figure1..2: {over: spot-$n, EventButton: wood}
Room01_04:
  art: grid.svg
  EndingRoom: {useParam: {ItemType: gem, UseButton: door, BeforeSpriteName: plain, AfterSpriteName: plain}}
  children:
    door: {over: spot-5, EventButton: key}
Room01_05:
  art: grid.svg
  GetRoom: {getParam: {ItemType: gem, GetButton: gem, BeforeSpriteName: plain, AfterSpriteName: plain}}
  children:
    gem: {over: spot-5, EventButton: item}
Room01_06:
  art: grid.svg
  GetRoom: {getParam: {ItemType: saw, GetButton: saw, BeforeSpriteName: plain, AfterSpriteName: plain}}
  children:
    saw: {over: spot-5, EventButton: item}
)";

TEST(AnswerSheet, LetsTheWandererSolveLocksWhoseAnswersAreInCode) {
  const TestGame game(CodeLocks);
  for (unsigned seed = 1; seed <= 3; ++seed) {
    Wanderer wanderer(TestGame::Project, seed, game.Setup());
    EXPECT_NO_THROW(wanderer.PlayToTheEnd()) << "seed " << seed << ":\n" << wanderer.Script();
  }
}

// Wrong presses begin the order again, so what the lock holds is finished with the rest of the answer.
TEST(AnswerSheet, FinishesAHalfEnteredOrderWithItsRest) {
  StartedGame started(CodeLocks);
  started.Run("tap toGem\ntap gem\ntap down\nitem gem\ntap toOrder\ntap press2\ntap press1\ntap press3");
  const std::vector<Solution> solutions = SolutionsIn(started.player, started.InView(""));
  ASSERT_EQ(solutions.size(), 1u);
  EXPECT_EQ(fmt::format("{}", fmt::join(solutions[0].commands, ", ")),
            "tap Room01_01/press3, tap Room01_01/press1, tap Room01_01/press2, tap Room01_01/press1, "
            "tap Room01_01/press3, tap Room01_01/press2, tap Room01_01/press2");
  for (const std::string& command : solutions[0].commands) started.Run(command);
  started.Run("expect no-control press1");
}

// An order lock without an answer button checks itself once its lamps are all lit, so what it holds is
// finished first, however many of its lamps are lit.
TEST(AnswerSheet, FinishesAnOrderThatChecksItselfByItsLitLamps) {
  StartedGame started(R"(
Room01:
  art: grid.svg
  MoveAfterOrderLogicRoom:
    {logicFlag: solved, defaultImageName: plain, circleImages: [lamp1..3], redCircleColor: "#800000",
     greenCircleColor: "#00ff00", orderButtons: [press1..3], answers: [3, 1, 3], inputUI: lock,
     destinationRoom: Room01}
  children:
    lock:
      children:
        lamp1..3: {shows: spot-$n}
        press1..3: {over: spot-$n, OrderLogicButton: $n}
)");
  const auto rest = [&] {
    const std::vector<Solution> solutions = SolutionsIn(started.player, started.InView(""));
    return solutions.empty() ? "none" : fmt::format("{}", fmt::join(solutions[0].commands, " "));
  };
  EXPECT_EQ(rest(), "tap lock/press3 tap lock/press1 tap lock/press3");
  started.Run("tap press2");
  EXPECT_EQ(rest(), "tap lock/press1 tap lock/press3");
  started.Run("tap press2\ntap press2");
  EXPECT_EQ(rest(), "tap lock/press3 tap lock/press1 tap lock/press3");
}

}  // namespace
}  // namespace brockwen
