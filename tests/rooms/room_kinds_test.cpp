// Each stock kind of room, through its main path and its refusals.

#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "rooms/tool.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

// One move in a scripted game, and what must hold right after it. `active` lists names in the
// order in which the scene declares its children, so `get before` is right and `before get` would
// fail.
struct Step {
  const char* commands;
  const char* picture;
  const char* active;  // The view's children that are active, among those that the kind names.
  // Leaving this out is still a check: the step must then be silent, apart from the sound of
  // choosing an item, which the test drops.
  const char* sounds = "";
};

// A room to build and the moves to make in it. The steps run in one game, so each starts from the
// state that the one before it left. The settings serve twice: they go into the room's
// description, and the test searches them for the names of children worth checking.
struct Kind {
  const char* type;
  std::string settings;
  std::vector<Step> steps;
};

// The view under test is Room01, and the bar holds a key and a saw. To its left, Room02 has a hotspot that
// clears the flag `solved`.
std::string Scene(const Kind& kind) {
  // Every kind gets the same children, whether it uses them or not, so that one scene serves the
  // whole table. The settings are put between literal braces and must therefore be the inside of a
  // flow mapping. The two check buttons have no buttons to compare and no answers to match, so a
  // single tap on either clears `solved`.
  return fmt::format(R"(
Room01:
  art: grid.svg
  Room: {{leftRoom: Room02}}
  pictures: {{a: [], b: [], c: [], d: [], moving: []}}
  {}: {{{}}}
  children:
    get: {{over: spot-1, EventButton: wood}}
    use: {{over: spot-2, EventButton: key}}
    use2: {{over: spot-3, EventButton: sickle}}
    push: {{over: spot-5, EventButton: switch}}
    check: {{over: spot-7, LogicCheckBaseButton: {{logicFlag: solved, buttons: [], answers: []}}}}
    before: {{}}
    after: {{}}
Room02:
  art: grid.svg
  Room: {{rightRoom: Room01}}
  children:
    solve: {{over: spot-1, LogicCheckBaseButton: {{logicFlag: solved, buttons: [], answers: []}}}}
)",
                     kind.type, kind.settings);
}

// One picture shown for one second, which is why steps use `hurry` to see `moving` and `wait 1` to
// get past it. It must stay above the texts that include it, and those above the table, because
// objects in one file are initialised from top to bottom.
const std::string Frames = "{SpriteNames: [moving], Duration: 1}";
const std::string Get =
    "getParam: {ItemType: gem, GetButton: get, BeforeSpriteName: a, AfterSpriteName: b}, ";
const std::string Use =
    "useParam: {ItemType: key, UseButton: use, BeforeSpriteName: a, AfterSpriteName: b, AnimeParams: " +
    Frames + "}, ";
// The door's button is also named as what appears after the use, so it is hidden until the key has
// been turned.
const std::string DoorUse =
    "useParam: {ItemType: key, UseButton: use, BeforeSpriteName: a, AfterSpriteName: b, AfterUI: push, "
    "AnimeParams: " +
    Frames + "}, openButton: push, destinationRoom: Room02, ";
// This one and the next have no comma at the end, so they can only come last in a kind's settings;
// the fragments that end in a comma go before them.
const std::string Lock = "logicParam: {LogicFlag: solved, BeforeSpriteName: c}, zoomLogicArea: before";
const std::string Displays = "logicParams: [{LogicFlag: solved, BeforeUI: before, AfterUI: after}]";
// The use hotspot is offered only after `push` has been tapped, and the balloon appears together
// with it.
const std::string Talk = "talkButton: push, talkFlag: first, balloon: after, ";

// The flag is cleared from the neighbouring room, so coming back also shows that the room rebuilds
// itself from the saved progress.
constexpr char Solve[] = "tap left\ntap solve\ntap right";
constexpr char Return[] = "tap left\ntap right";
constexpr char UseKey[] = "item key\ntap use";
// Returns while the frames still play, so that the step can check `moving` and the hotspots of
// that moment.
constexpr char BeginUsingKey[] = "item key\nhurry tap use";
// Lets the frames run out, checks that the room led on, and returns to see the state that remains.
constexpr char ComeBack[] = "wait 1\nexpect room Room02\ntap right";

// The steps that change nothing matter as much as the main path: with no item or the saw chosen,
// the use hotspot leaves picture and bar alone. GetAfterOpenRoomManager closes again whenever the
// player leaves, and opening it after the gem is taken shows `b` with nothing to tap.
// AnimeRoomManager shows each picture for a second and starts over on entering: after 1.5 seconds
// it shows `c`, at 2.5 `b`, at 3.5 `c`, and after a return `b` again.
const Kind Kinds[] = {
    {"GetRoom",
     "getParam: {ItemType: gem, GetButton: get, BeforeSpriteName: a, AfterSpriteName: b, BeforeUI: before, "
     "AfterUI: after}",
     {{"", "a", "get before"},
      {"tap left\ntap right\ntap get\nexpect bar key saw gem", "b", "after", "wood"},
      {"restart\nenter ruvenna\ntap continue\nexpect bar key saw gem", "b", "after", "button button"}}},
    {"UseRoom",
     "useParam: {ItemType: key, UseButton: use, BeforeSpriteName: a, AfterSpriteName: b, ItemGotAfterUsed: "
     "gem}",
     {{"tap use", "a", "use"},
      {"item saw\ntap use", "a", "use"},
      {"item key\ntap use\nexpect bar gem saw", "b", "", "key"}}},
    {"UseRoom",
     "useParam: {ItemType: key, UseButton: use, BeforeSpriteName: a, AfterSpriteName: b, RemoveItem: false, "
     "UsedFlag: first}",
     {{"item key\ntap use\nexpect bar key saw", "b", "", "key"}}},
    {"EndingRoom",
     Use,
     {{"item saw\ntap use", "a", "use"},
      {"item key\ntap use\nexpect cleared\nexpect bar key saw\nexpect control toMenu", "moving", "use",
       "key correct"}}},
    {"GetAfterLogicRoom",
     Get + Lock,
     {{"", "c", "before"}, {Solve, "a", "get", "correct"}, {"tap get", "b", "", "wood"}}},
    {"GetAfterOpenRoomManager",
     Get + "defaultSpriteName: c, openButton: push",
     {{"", "c", "push"},
      {"tap push", "a", "get", "switch"},
      {Return, "c", "push"},
      {"tap push\ntap get", "b", "", "switch wood"},
      {Return, "c", "push"},
      {"tap push", "b", "", "switch"}}},
    {"GetAndLogicRoom", Get + Displays, {{"", "a", "get before"}, {Solve, "a", "get after", "correct"}}},
    {"RoomGetItemAfterLogicManager",
     Get + "logicCheckButton: check, flagType: solved, beforeImage: c, inputUI: check",
     {{"", "c", "check"}, {"tap check", "a", "get", "correct"}, {"tap get", "b", "", "wood"}}},
    {"RoomGetItemImageManager",
     Get + "itemImage: before",
     {{"", "a", "get before"}, {"tap get", "b", "", "wood"}}},
    {"MoveAfterGetRoom",
     Get + "destinationRoom: Room02",
     {{"tap get\nexpect room Room02\ntap right", "b", "", "wood"}}},
    {"RoomUseItemImageManager",
     Use + "beforeImage: before, afterImage: after",
     {{"", "a", "use before"}, {BeginUsingKey, "moving", "use", "key"}, {"wait 1", "b", "after"}}},
    {"UseAfterLogicRoom",
     Use + Lock,
     {{"", "c", "before"}, {Solve, "a", "use", "correct"}, {UseKey, "b", "", "key"}}},
    {"UseAfterTalkManager",
     Use + Talk,
     {{"", "a", "push"},
      {"tap push", "a", "use after", "switch"},
      {BeginUsingKey, "moving", "use", "key"},
      {"wait 1", "b", ""}}},
    {"UseAndLogicRoom", Use + Displays, {{UseKey, "b", "before", "key"}, {Solve, "b", "after", "correct"}}},
    {"FlagAfterUseRoom",
     Use + "flagParam: {LogicFlag: solved, AfterSpriteName: c}",
     {{Solve, "a", "use", "correct"}, {UseKey, "c", "", "key"}}},
    {"EventAfterUseRoom",
     Use + "afterSpriteName: c, eventButton: push, eventFlag: first",
     {{"", "a", "use"}, {UseKey, "b", "push", "key"}, {"tap push", "c", "", "switch"}}},
    {"GetAfterUseRoom",
     Use + "getParam: {ItemType: gem, GetButton: get, AfterSpriteName: c}",
     {{"", "a", "use"}, {UseKey, "b", "get", "key"}, {"tap get\nexpect bar gem saw", "c", "", "wood"}}},
    {"UseAfterGetManager",
     Get + "useParam: {ItemType: key, UseButton: use, AfterSpriteName: c}",
     {{"", "a", "get"}, {"tap get", "b", "use", "wood"}, {UseKey, "c", "", "key"}}},
    {"UseAfterUseRoom",
     "useParam1: {ItemType: key, UseButton: use, BeforeSpriteName: a, AfterSpriteName: b}, "
     "useParam2: {ItemType: saw, UseButton: use2, AfterSpriteName: c}",
     {{"", "a", "use"}, {UseKey, "b", "use2", "key"}, {"item saw\ntap use2", "c", "", "sickle"}}},
    {"LogicMultiRoom",
     "defaultSpriteName: d, " + Displays,
     {{"", "d", "before"}, {Solve, "d", "after", "correct"}}},
    {"LogicSingleRoom",
     "logicParam: {LogicFlag: solved, BeforeSpriteName: c, AfterSpriteName: d, AfterUI: after}",
     {{"", "c", ""}, {Solve, "d", "after", "correct"}}},
    {"MoveAfterAnimeRoom",
     "defaultImageName: b, moveButton: push, destinationRoom: Room02, animeParams: " + Frames,
     {{"hurry tap push", "moving", "", "switch"}, {ComeBack, "b", "push"}}},
    {"MoveAfterUseRoom",
     Use + "destinationRoom: Room02",
     {{"item saw\ntap use\nexpect room Room01", "a", "use"},
      {BeginUsingKey, "moving", "use", "key"},
      {ComeBack, "b", ""}}},
    {"MoveAfterUseAfterTalkRoom",
     Use + Talk + "destRoom: Room02",
     {{"tap push\nitem key\nhurry tap use", "moving", "use", "switch key"}, {ComeBack, "b", ""}}},
    {"DoorAfterLogicRoom",
     "defaultSprite: b, logicFlag: solved, zoomLogicArea: before, openButton: push, destinationRoom: Room02",
     {{"", "b", "before"},
      {Solve, "b", "push", "correct"},
      {"tap push\nexpect room Room02\ntap right", "b", "push", "switch"}}},
    {"DoorAfterUseRoom",
     DoorUse,
     {{BeginUsingKey, "moving", "use", "key"},
      {ComeBack, "b", "push"},
      {"hurry tap push", "moving", "push", "switch"},
      {ComeBack, "b", "push"}}},
    {"DoorAfterUseRoom2Manager",
     DoorUse + "animeOpen: {SpriteNames: [d], Duration: 1}",
     {{BeginUsingKey, "moving", "use", "key"},
      {ComeBack, "b", "push"},
      {"hurry tap push", "d", "push", "switch"},
      {ComeBack, "b", "push"}}},
    {"AnimeAfterTapRoomNew",
     "defaultSprite: b, animeButton: push, animeParams: " + Frames,
     {{"hurry tap push", "moving", "", "switch"},
      {"hurry tap left\nhurry tap right", "b", "push"},
      {"tap push", "b", "push", "switch"}}},
    {"AnimeRoomManager",
     "defaultSprite: a, animeList: {SpriteNames: [b, c], Duration: 1}",
     {{"tap left\ntap right\nwait 1.5", "c", ""},
      {"wait 1", "b", ""},
      {"wait 1", "c", ""},
      {Return, "b", ""}}},
    {"NoChangeRoom", "spriteName: d", {{"", "d", ""}}},
};

class RoomKind : public testing::TestWithParam<Kind> {};

TEST_P(RoomKind, ShowsTheProgressAndOffersOnlyWhatCanBeDone) {
  const Kind& kind = GetParam();
  StartedGame game(Scene(kind));
  game.Give({"key", "saw"});
  // The game is not rebuilt between steps, so a failure in one step can also upset the later ones;
  // the trace names the commands of the step at hand.
  for (const Step& step : kind.steps) {
    SCOPED_TRACE(step.commands);
    game.Run(step.commands);

    std::vector<std::string> active;
    for (const auto& child : game.InView("").Children()) {
      // Tells whether the settings use the child's name as a value, which is followed by a comma
      // or a closing brace. The added comma lets the last setting match too: `openButton: push` at
      // the very end is found as `: push,`. Asking for the character after the name also keeps
      // `use` from matching `use2`.
      const auto named = [&](char end) {
        return (kind.settings + ",").find(": " + child->name + end) != std::string::npos;
      };
      // Children that the kind does not mention stay as the scene made them and say nothing about
      // the room, so they are left out.
      if (child->IsActive() && (named(',') || named('}'))) active.push_back(child->name);
    }
    // Taking the list and leaving an empty one behind limits each step to its own sounds. Choosing
    // an item sounds in many steps and is not what the table is about, so it is removed.
    auto heard = std::exchange(game.player.Device().audio.heard, {});
    std::erase(heard, "item");
    EXPECT_EQ(game.Shows(), step.picture);
    EXPECT_EQ(fmt::to_string(fmt::join(active, " ")), step.active);
    EXPECT_EQ(fmt::to_string(fmt::join(heard, " ")), step.sounds);
  }
}

// The index is needed because test names must be unique and a type may stand in the table more
// than once, as UseRoom does.
INSTANTIATE_TEST_SUITE_P(All, RoomKind, testing::ValuesIn(Kinds),
                         [](const auto& kind) { return fmt::format("{}_{}", kind.param.type, kind.index); });

TEST(Tool, LeavesTheBarWithTheLastOfItsJobsInEitherOrder) {
  // Runs once with each flag as the last to be cleared, so the result cannot hang on the order in
  // which the jobs are listed.
  for (const LogicFlags last : {LogicFlags::LogicFlag001, LogicFlags::LogicFlag002}) {
    StartedGame game("Room01: {art: grid.svg}");
    game.Give({"saw"});
    const ItemTypes saw = game.player.Item("saw");
    const LogicFlags first =
        last == LogicFlags::LogicFlag001 ? LogicFlags::LogicFlag002 : LogicFlags::LogicFlag001;
    DataManager::Instance().SaveFlagStatus(first, LogicStatus::Clear);
    // With one of the two jobs done the saw must stay. Clearing a flag does not put the tool away
    // by itself here; the call is made again after each job and judges by the flags as they are
    // then.
    PutAwayWhenDone(saw, {LogicFlags::LogicFlag001, LogicFlags::LogicFlag002});
    EXPECT_TRUE(DataManager::Instance().BelongItem(saw));
    DataManager::Instance().SaveFlagStatus(last, LogicStatus::Clear);
    PutAwayWhenDone(saw, {LogicFlags::LogicFlag001, LogicFlags::LogicFlag002});
    // The saw has to count as used, which says more than that it is gone from the bar.
    EXPECT_TRUE(DataManager::Instance().UsedItem(saw));
  }
}

TEST(ItemButtons, DoTheTakeAndTheUseByThemselves) {
  StartedGame game(R"(
Room01:
  art: grid.svg
  children:
    take: {over: spot-1, ItemGotButton: {item: key, clickSound: wood}}
    use: {over: spot-2, ItemUsedButton: {item: key, usedFlag: first, clickSound: key}}
)");
  // The key is in the bar but not chosen, so the tap on `use` does nothing: the key stays, no
  // second sound is heard and the flag remains unset.
  game.Run("tap take\ntap use\nexpect bar key\nexpect sounds wood");
  EXPECT_FALSE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag001));
  // With the key chosen, the same tap empties the bar, plays the button's own sound and clears the
  // flag, with no room kind to do it.
  game.Run("item key\ntap use\nexpect bar\nexpect sounds item key");
  EXPECT_TRUE(DataManager::Instance().IsClearFlag(LogicFlags::LogicFlag001));
}

}  // namespace
}  // namespace brockwen
