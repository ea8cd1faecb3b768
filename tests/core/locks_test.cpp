/*
 * Plays small games written as room descriptions to test dials, the lock that checks them, and a
 * picture animation. StartedGame runs scripts of taps, waits and expectations, and the tests read
 * the view directly where a script cannot say enough. The three dial tests share SixDials, whose
 * answers are positions counted from 0. Several checks depend on the exact time passed, so an
 * added wait can change their result.
 */
#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "engine/widgets/label.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

// One dial of each kind. The third has the letters 7, 8 and 9, so its answer 2 means 9; the others
// have two positions and the answer 1.
constexpr char SixDials[] = R"(
Room01:
  art: grid.svg
  Room: {leftRoom: Room02}
  MoveAfterLogicRoom:
    {logicSpriteName: plain, logicCheckButton: check, inputUI: lock, destinationRoom: Room02,
     animeParam: {SpriteNames: [plain], Duration: 1}}
  children:
    lock:
      children:
        dial1: {shows: spot-1, ColorLogicButton: ["#ffffff", "#ff0000"]}
        dial2: {shows: spot-2, pictures: {a: [], b: []}, ImageLogicButton: {spriteNames: [a, b], clickSound: wood}}
        dial3: {over: spot-3, Label: {}, LetterLogicButton: [7..9]}
        dial4: {over: spot-4, MoveLogicButton: {movePositions: [^spot-4..5], targetTransform: knob}, children: {knob: {}}}
        dial5: {shows: spot-5, RoundLogicButton: [0, 90]}
        dial6: {shows: spot-6, ScaleLogicButton: [1, [0.5, 0.25]]}
        check:
          over: spot-8
          LogicCheckBaseButton:
            {logicFlag: solved, buttons: [dial1..6], answers: [1, 1, 2, 1, 1, 1], needUsedItems: [key], needClearLogics: [first]}
Room02: {art: grid.svg, Room: {rightRoom: Room01}}
)";

// Five taps take the third dial round past its end: 5 mod 3 is 2, the letter 9. One tap is enough
// for each of the others.
constexpr char DialTheAnswer[] = "tap dial1\ntap dial2\ntap dial3 x5\ntap dial4\ntap dial5\ntap dial6\n";

// Puts all six dials into one line for comparison. Green alone tells the first dial's colours
// apart, being 1 in white and 0 in red. The knob's x goes from 0 to 170 between its two places.
std::string Dials(StartedGame& game) {
  const Transform turned = game.InView("dial5").transform;
  const Transform scaled = game.InView("dial6").transform;
  return fmt::format("{} {} {} {} {} {}x{}", game.InView("dial1").Find<Image>()->color.g, game.Shows("dial2"),
                     game.InView("dial3").Find<Label>()->Text(), game.InView("knob").transform.origin.x,
                     turned.degrees, scaled.scale.x, scaled.scale.y);
}

TEST(Dials, ShowTheirPositionKeepItBetweenRoomsAndResetOnceForEachEntry) {
  StartedGame game(SixDials);
  const std::string atRest = "1 a 7 0 0 1x1";
  const std::string atAnswer = "0 b 9 170 90 0.5x0.25";
  EXPECT_EQ(Dials(game), atRest);
  game.Run(DialTheAnswer);
  // Ten taps, ten sounds: one for the first dial, the second dial's own "wood", five for the third
  // and three for the rest.
  game.Run("expect sounds input wood input input input input input input input input");
  // Going to the other room and back must leave the dials as they were and make no sound; only
  // entering again from the title, below, resets them.
  game.Run("expect no-control right\ntap left\ntap right\nexpect sounds");
  EXPECT_EQ(Dials(game), atAnswer);

  game.Run("tap home\ntap closeAd\ntap continue");
  EXPECT_EQ(Dials(game), atRest);
}

TEST(Dials, OpenTheLockOnlyWhenAllAreRightAndItsGateIsOpenAndThenAgain) {
  StartedGame game(SixDials);
  const auto check = [&] {
    game.Run("hurry tap check");
    // The last sound heard is the lock's verdict.
    return game.player.Device().audio.heard.back();
  };
  const auto setGate = [&](ItemStatus key, LogicStatus first) {
    DataManager::Instance().SaveItemStatus(ItemTypes::Item002, key);
    DataManager::Instance().SaveFlagStatus(LogicFlags::LogicFlag001, first);
  };
  setGate(ItemStatus::Used, LogicStatus::Clear);
  EXPECT_EQ(check(), "incorrect");
  // From here on the dials stay right, so each later refusal can only come from the gate.
  game.Run(DialTheAnswer);
  // Holding the item is not enough; it must have been used.
  setGate(ItemStatus::Belonging, LogicStatus::Clear);
  EXPECT_EQ(check(), "incorrect");
  setGate(ItemStatus::Used, LogicStatus{201});
  EXPECT_EQ(check(), "incorrect");
  // No refused attempt may have marked the lock as solved.
  EXPECT_FALSE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag004));

  setGate(ItemStatus::Used, LogicStatus::Clear);
  // The second visit touches no dial: the positions have survived the change of room, and a solved
  // lock opens again.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(check(), "correct");
    EXPECT_TRUE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag004));
    EXPECT_EQ(game.Shows("dial2"), "") << "the inputs make way for the animation";
    // One second is the length of the animation, after which the lock leads on to its destination
    // room.
    game.Run("wait 1\nexpect room Room02\ntap right");
  }
}

TEST(Dials, ShakeWhenTheLockRefusesAndComeBackToRestWhateverHappens) {
  StartedGame game(SixDials);
  const float rest = game.InView("dial1").transform.origin.x;
  const auto offset = [&] { return game.InView("dial1").transform.origin.x - rest; };
  game.Run("hurry tap check\nhurry wait 0.04");
  EXPECT_GT(std::abs(offset()), 3) << "the dials shake";
  // The second refusal comes 0.2 seconds after the first and is looked at 0.12 seconds later. A
  // shake that was not begun again would be 0.32 seconds old by then.
  game.Run("hurry wait 0.16\nhurry tap check\nhurry wait 0.12");
  EXPECT_GT(std::abs(offset()), 3) << "a second refusal begins the shake again";
  game.Run("wait 0.2");
  // Exactly 0, so repeated shakes cannot make the dials drift from their place.
  EXPECT_EQ(offset(), 0);

  game.Run("hurry tap check\nhurry wait 0.05\ntap left\ntap right");
  EXPECT_EQ(offset(), 0) << "a view left in the middle of the shake";
}

TEST(Animation, ShowsEachFrameForItsTimeWithItsSoundWhileNothingTakesATap) {
  StartedGame game(R"(
Room01:
  art: grid.svg
  pictures: {still: [], a: [], b: [], c: []}
  AnimeAfterTapRoom:
    {defaultSprite: still, animeButton: go,
     animeParams: {SpriteNames: [a, b, c], CustomDurations: [0.5, 1, 0.25], CustomSoundNames: ["", key, ""]}}
  children: {go: {over: spot-5, EventButton: switch}}
)");
  // Puts an item in the bar, so that slot1 has something to tap once the animation is over.
  game.Give({"key"});
  game.Run("hurry tap go");
  // The frames end at 0.5, 1.5 and 1.75 seconds. The waits add up to 0.49, 0.51, 1.49, 1.51 and
  // 1.74, just before and after each change, and the last 0.02 below reaches 1.76, when the
  // resting picture is back.
  for (const auto& [seconds, picture] :
       {std::pair{0.49, "a"}, {0.02, "b"}, {0.98, "b"}, {0.02, "c"}, {0.23, "c"}}) {
    game.player.Wait(seconds);
    EXPECT_EQ(game.Shows(), picture);
    EXPECT_FALSE(game.player.CanTap("go") || game.player.CanTap("home") || game.player.CanTap("slot1"));
  }
  game.player.Wait(0.02);
  EXPECT_EQ(game.Shows(), "still");
  // The button gives "switch" and the second frame "key"; the frames with an empty sound name add
  // nothing.
  game.Run("expect sounds switch key\nexpect control go\nexpect control home\nexpect control slot1");
}

}  // namespace
}  // namespace brockwen
