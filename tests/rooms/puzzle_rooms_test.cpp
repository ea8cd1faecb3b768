/*
 * Plays small rooms, written out as text, through scripted taps and compares what is heard, shown,
 * carried and saved. One group lays items on plates, the other enters an order of key presses on a
 * lock. Where a test needs a state that no tap brings about, it goes straight to the data or item
 * manager; there `first` is LogicFlag001, `solved` is LogicFlag004 and the key is Item002. The
 * sounds heard are used up by each `expect sounds`, so every such check covers only what came
 * after the one before.
 */
#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

// The apple belongs on plate 1 and the pear on plate 2.
std::string Plates(const std::string& type, const std::string& moreSettings = "") {
  // Doubled braces come out of the formatting as single ones; the two bare pairs take the kind of
  // room and any further settings. A range such as fruit1..2 stands for one child per number, with
  // $n as that number, so fruit1 and plate1 both lie over spot-1.
  return fmt::format(R"(
Room01:
  art: grid.svg
  pictures: {{plain: [], full: [], empty: [], moving: []}}
  {}:
    defaultSprite: plain
    logicFlag: solved
    answers: [apple, pear]
    animeParam: {{SpriteNames: [moving], Duration: 1}}
    sortParams:
      - {{SortButton: plate1, ItemImage: fruit1, ItemSprites: [items/apple, items/pear], SortLogicFlag: first}}
      - {{SortButton: plate2, ItemImage: fruit2, ItemSprites: [items/apple, items/pear], SortLogicFlag: second}}
    {}
  children:
    fruit1..2: {{over: spot-$n, Image: {{}}}}
    plate1..2: {{over: spot-$n, EventButton: place}}
    prize: {{over: spot-5, active: false, EventButton: wood}}
Room02: {{art: grid.svg}}
)",
                     type, moreSettings);
}

// The right answer in full; the last tap solves the room, so what follows it sees the solved
// state.
constexpr char LayBoth[] = "item apple\ntap plate1\nitem pear\ntap plate2\n";

TEST(SortRoom, TakesOnlyItsItemsGivesThemBackAndIsSolvedByEachOnItsOwnPlate) {
  StartedGame game(Plates("SortRoom"));
  game.Give({"key", "apple", "pear"});
  // A tap with nothing chosen and a tap with the key are both refused without a sound. The one
  // sound heard comes from choosing the key.
  game.Run("tap plate1\nitem key\ntap plate1\nexpect sounds item");
  // Both items are accepted on the wrong plates, so being allowed on a plate and solving the room
  // are separate checks.
  game.Run("item pear\ntap plate1\nitem apple\ntap plate2\nexpect sounds item place item place");
  game.Run("restart\nenter ruvenna\ntap continue\nexpect bar key\nexpect sounds button button");
  EXPECT_EQ(game.Shows("fruit1") + game.Shows("fruit2"), "pearapple");

  // Tapping the taken plate 2 gives the apple back. Laying it on plate 1 returns the pear in
  // exchange, which leaves the key and the pear in the bar, and the pear on plate 2 then completes
  // the answer. `hurry` looks before the frames have run out.
  game.Run("tap plate2\nitem apple\ntap plate1\nexpect bar key pear\nitem pear\nhurry tap plate2");
  EXPECT_EQ(game.Shows() + game.Shows("fruit1"), "moving");
  // Three items are laid or taken here, but the last one sounds `correct` in place of `place`.
  game.Run("wait 1\nexpect sounds place item place item correct");
  EXPECT_EQ(game.Shows("fruit1") + game.Shows("fruit2"), "applepear");
  EXPECT_EQ(game.Hotspots(), "");
}

TEST(SortRoom, NeverLosesTheLyingItemToAFullBar) {
  StartedGame game(Plates("SortRoom"));
  game.Give({"pear"});
  game.Run("item pear\ntap plate1\nexpect sounds item place");
  // These six fill the bar while the pear lies on the plate, so there is no place to return it to.
  // Neither an empty-handed tap nor one with the key may move it.
  game.Give({"coin", "key", "apple", "saw", "plum", "gem"});
  game.Run("tap plate1\nitem key\ntap plate1\nexpect sounds item");
  EXPECT_EQ(game.Shows("fruit1"), "pear");

  // An exchange still works with a full bar, because the apple leaves as the pear arrives. The
  // pear takes the apple's third place.
  game.Run("item apple\ntap plate1\nexpect bar coin key pear saw plum gem");
  EXPECT_EQ(game.Shows("fruit1"), "apple");
}

TEST(SortRoom, APlateThatHoldsNoItemsNumberIsEmpty) {
  StartedGame game(Plates("SortRoom"));
  for (const int value : {-1, 5000}) {
    // Plate 1 keeps the number of its item under the flag `first`, so a number that belongs to no
    // item can be put there. Of the two taps only one sounds and the bar stays empty: the first
    // clears the plate and the second finds nothing on it.
    DataManager::Instance().SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus{value});
    game.Run("tap plate1 x2\nexpect sounds place\nexpect bar");
  }
}

TEST(SortRoom, HandsOutItsPrizeOrLeadsOn) {
  {
    StartedGame game(Plates(
        "GetAfterSortRoom",
        "getParam: {ItemType: gem, GetButton: prize, BeforeSpriteName: full, AfterSpriteName: empty}"));
    game.Give({"apple", "pear"});
    EXPECT_EQ(game.Hotspots(), "plate1 plate2");
    game.Run(LayBoth);
    // The joined text is just `full`, so the fruit is no longer shown once this kind of room is
    // solved, unlike in the plain one.
    EXPECT_EQ(game.Shows() + game.Shows("fruit1"), "full");
    game.Run("tap prize\nexpect bar gem");
    EXPECT_EQ(game.Shows() + game.Hotspots(), "empty");
  }
  StartedGame game(Plates("MoveAfterSortRoom", "destinationRoom: Room02"));
  game.Give({"apple", "pear"});
  game.Run(std::string(LayBoth) + "expect room Room02");
}

TEST(OrderRoom, CountsPressesOnItsLampsAndOpensToTheRightOrderOnly) {
  StartedGame game(R"(
Room01:
  art: grid.svg
  Room: {leftRoom: Room02}
  MoveAfterOrderLogicRoom:
    {logicFlag: solved, defaultImageName: plain, circleImages: [lamp7..9], redCircleColor: "#ff0000",
     greenCircleColor: "#00ff00", orderButtons: [key1..2], orderAnswerButton: check, answers: [2, 1, 2],
     inputUI: lock, destinationRoom: Room02, needUsedItems: [key]}
  children:
    lock:
      children:
        key1..2: {over: spot-$n, OrderLogicButton: $n}
        lamp7..9: {shows: spot-$n}
        check: {over: spot-5, EventButton: wood}
Room02: {art: grid.svg, Room: {rightRoom: Room01}}
)");
  // A red lamp adds 0 and a green one adds 1, so the sum is the number of presses shown, from 0 to
  // 3.
  const auto greenAfter = [&](const std::string& commands) {
    game.Run(commands);
    float green = 0;
    for (const char* lamp : {"lamp7", "lamp8", "lamp9"}) green += game.InView(lamp).Find<Image>()->color.g;
    return green;
  };
  const std::string answer = "tap key2\ntap key1\ntap key2\n";
  game.Give({"key"});
  // The order is right, but the key is still unused, so the answer is refused and the lamps go
  // out.
  EXPECT_EQ(greenAfter(answer + "tap check\nexpect sounds input input input incorrect"), 0);
  ItemManager::Instance().RemoveItem(ItemTypes::Item002);
  EXPECT_EQ(greenAfter("tap key2\ntap key1\ntap check\nexpect sounds input input incorrect"), 0);
  // Lamps count presses whether right or wrong. With all three lit, the next press begins again,
  // so two more give 2, and a walk to the next room and back keeps them.
  EXPECT_EQ(greenAfter("tap key1 x3"), 3);
  EXPECT_EQ(greenAfter("tap key1 x2\ntap left\ntap right"), 2);
  // Going through the menu forgets the presses in this kind of room; the lock rooms below keep
  // them.
  EXPECT_EQ(greenAfter("tap home\ntap closeAd\ntap continue"), 0);

  game.Run(answer + "tap check\nexpect room Room02");
  EXPECT_EQ(game.player.Device().audio.heard.back(), "correct");
  EXPECT_TRUE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag004));
}

// Two keys to press 2, 1, 2; the lamps count the presses.
std::string OrderLock(const std::string& type, const std::string& moreSettings) {
  // The answer button is left to the further settings, because the kind that checks itself refuses
  // to have one.
  return fmt::format(R"(
Room01:
  art: grid.svg
  Room: {{leftRoom: Room02}}
  pictures: {{plain: [], full: [], empty: [], moving: []}}
  {}:
    {{logicFlag: solved, defaultImage: plain, circleImages: [lamp7..9], redCircleColor: "#ff0000",
     greenCircleColor: "#00ff00", orderButtons: [key1..2], answers: [2, 1, 2], inputUI: lock,
     correctAnimeParam: {{SpriteNames: [moving], Duration: 1}}, {}}}
  children:
    lock:
      children:
        key1..2: {{over: spot-$n, OrderLogicButton: $n}}
        lamp7..9: {{shows: spot-$n}}
        check: {{over: spot-5, EventButton: wood}}
    prize: {{over: spot-4, active: false, EventButton: wood}}
Room02: {{art: grid.svg, Room: {{rightRoom: Room01}}}}
)",
                     type, moreSettings);
}

// A lamp counts when its green part is above one half: #00ff00 gives 1 and #ff0000 gives 0.
int GreenLamps(StartedGame& game) {
  int green = 0;
  for (const char* lamp : {"lamp7", "lamp8", "lamp9"})
    green += game.InView(lamp).Find<Image>()->color.g > 0.5f;
  return green;
}

TEST(OrderLockRoom, KeepsItsPressesWhileThePlayerWalksAboutAndForgetsThemOnceSolved) {
  StartedGame game(OrderLock("GetAfterOrderLockRoom",
                             "orderAnswerButton: check, needUsedItems: [key], "
                             "getParam: {ItemType: gem, GetButton: prize, BeforeSpriteName: full, "
                             "AfterSpriteName: empty}"));
  game.Run("tap key2\ntap key1\ntap left\ntap right");
  EXPECT_EQ(GreenLamps(game), 2);
  game.Run("tap home\ntap closeAd\ntap continue");
  EXPECT_EQ(GreenLamps(game), 2);
  // The first of these presses completes 2, 1, 2, yet nothing opens, since this kind waits for its
  // answer button. The second press starts a new round and leaves one lamp lit.
  game.Run("tap key2\ntap key1");
  EXPECT_EQ(GreenLamps(game), 1) << "a press after the last lamp begins again";

  game.Give({"key"});
  game.Run("tap key2\ntap key1\ntap key2\ntap check");
  EXPECT_EQ(game.player.Device().audio.heard.back(), "incorrect");
  EXPECT_EQ(GreenLamps(game), 0) << "the key must have been used";
  ItemManager::Instance().RemoveItem(ItemTypes::Item002);
  game.Run("tap key2\ntap key1\ntap check");
  EXPECT_EQ(game.player.Device().audio.heard.back(), "incorrect") << "two presses are no answer";

  game.Run("tap key2\ntap key1\ntap key2\nhurry tap check");
  EXPECT_EQ(game.Shows() + game.Hotspots(), "moving") << "the frames play with the lock hidden";
  game.Run("wait 1\nexpect room Room01");
  // Picture and hotspots are joined without a space, so this reads as the picture `full` with
  // `prize` as the only hotspot.
  EXPECT_EQ(game.Shows() + game.Hotspots(), "fullprize");
  game.Run("tap prize\nexpect bar gem");
  EXPECT_EQ(game.Shows() + game.Hotspots(), "empty");

  // A start over finds it shut, and the answer button does not open it with the presses of the last round.
  game.Run("tap home\ntap closeAd\ntap start\ntap startOver");
  game.Give({"key"});
  // Giving and removing the key marks it as used, so only the missing presses are left to refuse
  // the answer.
  ItemManager::Instance().RemoveItem(ItemTypes::Item002);
  game.Run("tap check");
  EXPECT_EQ(game.player.Device().audio.heard.back(), "incorrect");
  EXPECT_FALSE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag004));
}

TEST(OrderLockRoom, ThatChecksItselfTriesTheOrderAtTheLastPress) {
  StartedGame game(OrderLock("SelfCheckingOrderLockRoom", "destinationRoom: Room02"));
  // The first press is already wrong, but nothing is judged until the third.
  game.Run("tap key1\ntap key1");
  EXPECT_EQ(GreenLamps(game), 2);
  game.Run("tap key1\nexpect sounds input input input incorrect");
  EXPECT_EQ(GreenLamps(game), 0);
  // The two presses before the walk still count, so the single press after it completes the order.
  game.Run("tap key2\ntap key1\ntap left\ntap right\ntap key2\nexpect room Room02");
  EXPECT_TRUE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag004));
  // The solved lock can be entered again: it starts with no presses and leads on each time the
  // order is right.
  game.Run("tap right");
  EXPECT_EQ(GreenLamps(game), 0);
  game.Run("tap key2\ntap key1\ntap key2\nexpect room Room02");

  // An answer button makes no sense to a lock that checks itself, so the description is refused
  // when it is compiled, before any game starts.
  EXPECT_THROW(TestGame::Compile(OrderLock("SelfCheckingOrderLockRoom", "orderAnswerButton: check")),
               std::exception);
}

}  // namespace
}  // namespace brockwen
