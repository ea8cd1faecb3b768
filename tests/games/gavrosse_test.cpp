// Gavrosse's own rules, where its walkthrough takes only one of the ways.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "engine/widgets/image.h"
#include "pack/source.h"
#include "replay/script.h"
#include "support/folders.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

// Follows the walkthrough until that line would be next.
void PlayUntil(Player& player, const std::string& line) {
  const std::string walkthrough = pack::ReadSource(SourceFolder() / "content/games/gavrosse/walkthrough.txt");
  const std::size_t end = walkthrough.find("\n" + line + "\n");
  ASSERT_NE(end, std::string::npos) << line;
  RunScript(player, walkthrough.substr(0, end), "walkthrough");
}

// So that `expect sounds` hears only what follows.
void ForgetSounds(Player& player) { player.Device().audio.heard.clear(); }

std::string PictureOf(Player& player, const std::string& view) {
  return player.Program().FindByName(view)->Find<Image>()->picture.Name();
}

TEST(Gavrosse, KnobJoinsFromEitherHalfAndFromNothingElse) {
  struct Case {
    const char* shown;
    const char* selected;  // "" for none.
    const char* bar;
    const char* sounds;
  };
  const Case cases[] = {
      {"knob-stem", "knob-head", "door-knob tap-handle", "switch"},
      {"knob-head", "knob-stem", "door-knob tap-handle", "switch"},
      {"knob-stem", "tap-handle", "knob-stem knob-head tap-handle", ""},
      {"knob-head", "", "knob-stem knob-head tap-handle", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.shown + std::string(" with ") + each.selected);
    Player player;
    RunScript(player, "enter gavrosse\ntap start", "start");
    for (const char* item : {"knob-stem", "knob-head", "tap-handle"})
      ItemManager::Instance().AddItem(player.Item(item));
    std::string script = fmt::format("item {0}\nitem {0}\n", each.shown);
    if (*each.selected) script += fmt::format("item {}\n", each.selected);
    RunScript(player, script);
    ForgetSounds(player);
    RunScript(player, fmt::format("tap join\nexpect sounds {}\nexpect bar {}", each.sounds, each.bar));
  }
}

// Solved by a player who knows the answer, the drawer must not leave the paper in the bar for good.
TEST(Gavrosse, CaddyWaitsForTheOpenedPaperAndTakesItAway) {
  Player player;
  PlayUntil(player, "item paper");
  RunScript(player, R"(
    tap right
    tap right
    tap toCaddyLock
    tap digit1 x4
    tap digit2 x2
    tap digit3 x5
    tap check
    expect room Room03_02_01
    expect bar paper knob-stem
    item paper
    item paper
    tap unfold
    tap closeItem
    tap check
    expect room Room03_02_01_01
    expect bar knob-stem
  )");
  EXPECT_TRUE(DataManager::Instance().UsedItem(player.Item("paper")));
  EXPECT_TRUE(DataManager::Instance().UsedItem(player.Item("open-paper")));
}

TEST(Gavrosse, GlassesLiftAndFillInAnyOrderAndTheVaseGoesWithTheLast) {
  Player player;
  PlayUntil(player, "tap glass1");
  ForgetSounds(player);
  RunScript(player, R"(
    tap glass1
    tap cup
    item full-vase
    tap cup
    expect sounds glass item water
    tap down
    tap glass1
  )");
  // A lifted glass takes the water and stays up; back in its view, it stands down and full.
  EXPECT_EQ(PictureOf(player, "Room06_02_01"), "Room06_02_01/filled");
  RunScript(player, R"(
    tap cup
    expect sounds glass
    expect bar full-vase
    tap down
    tap glass2
    tap cup
    tap down
    tap glass3
    tap cup
    tap down
    expect bar full-vase
    tap glass4
    tap cup
    expect bar
  )");
  EXPECT_EQ(PictureOf(player, "Room06_02_04"), "Room06_02_04/filled");
}

TEST(Gavrosse, TapRunsForAnythingAndFillsOnlyTheVaseAndTheTowel) {
  Player player;
  PlayUntil(player, "expect hint 115");
  ForgetSounds(player);
  RunScript(player, R"(
    tap spout
    expect sounds water
    expect bar vase
    item vase
    tap spout
    expect bar full-vase
  )");
}

// The dry towel only rubs at the crust, then shows itself under the running tap, and stays in the bar to be
// wetted.
TEST(Gavrosse, DryTowelLeavesTheMirrorCrusted) {
  Player player;
  PlayUntil(player, "item towel");
  ForgetSounds(player);
  RunScript(player, R"(
    tap down
    tap right
    item towel
    tap wipe
    expect sounds item slide slide water
    expect bar towel screwdriver
    expect no-control toMirror
  )");
  EXPECT_EQ(PictureOf(player, "Room07"), "Room07/misted");
  RunScript(player, R"(
    tap left
    tap toTap
    tap spout
    tap down
    tap right
    item wet-towel
    tap wipe
    expect bar screwdriver
    expect control toMirror
  )");
  EXPECT_EQ(PictureOf(player, "Room07"), "Room07/wiped");
}

TEST(Gavrosse, ShelfWithoutFourGlassesIsABuildError) {
  EXPECT_THAT(
      [] {
        TestGame::Compile(R"(Room01:
  art: grid.svg
  Wendrill_06_02_Room: {defaultSpriteName: plain, cupObjects: [c1..3], logic: solved, zoomLogicArea: a, zoomItemArea: b}
  children: {c1..3: {over: spot-$n}, a: {over: spot-5}, b: {over: spot-6}}
)");
      },
      testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
          testing::HasSubstr("scene.yaml:3: "), testing::HasSubstr("give one for each glass"))));
}

}  // namespace
}  // namespace brockwen
