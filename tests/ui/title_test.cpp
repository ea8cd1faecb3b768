/*
 * Checks how the title leads into a game, back out of it and on to the menu, with the question
 * that guards existing progress and the advertisement that comes before the title. The first test
 * makes a new player for each button, since it needs one without progress; the others begin in a
 * game that is already started.
 */
#include "core/data_manager.h"
#include "replay/script.h"
#include "support/bare_scene.h"
#include "ui/shell_fixture.h"

namespace brockwen {
namespace {

using Title = ShellFixture;

TEST(FreshTitle, StartAndContinueBothEnterAtOnceAndMakeTheNextStartAsk) {
  const TestGame game("Room01: {art: grid.svg}");
  for (const char* way : {"start", "continue"}) {
    Player player(game.Setup());
    RunScript(player, fmt::format(R"(
      enter ruvenna
      expect no-control home
      tap {}
      expect room Room01
      expect no-control start
      restart
      enter ruvenna
      tap start
      expect control startOver
      expect no-control continue)",
                                  way));
  }
}

TEST_F(Title, CancellingTheNewStartKeepsTheProgress) {
  Give({"key"});
  Run(R"(
    tap home
    tap closeAd
    tap start
    tap cancel
    tap continue
    expect bar key)");
}

TEST_F(Title, StartingOverErasesProgressAndPhotosButNotTheReviewCount) {
  Give({"key"});
  // The count must differ from the 0 that Saved() falls back to below, or its loss would go
  // unnoticed.
  DataManager::Instance().SaveReviewCount(3);
  Run(R"(
    tap camera
    tap home
    tap closeAd
    tap start
    tap startOver
    expect room Room01
    expect bar
    expect hint 101)");
  EXPECT_THAT(player.Device().platform.files.List("Screenshot"), testing::IsEmpty());
  EXPECT_EQ(Saved("show_ios_review_count", 0), 3);

  // The new game counts as progress in its turn, so start asks again, and the question answered
  // before must not still be open.
  Run(R"(
    tap home
    tap closeAd
    expect no-control startOver
    tap start
    expect control startOver)");
}

TEST_F(Title, ReturnsOnlyWhenTheInterstitialHasClosed) {
  Run("tap home\nexpect room Room01");
  EXPECT_FALSE(Object("title").IsActive());
  Run("tap closeAd\nexpect control continue");
  EXPECT_FALSE(Object("game").IsActive());
}

TEST_F(Title, IsLeftAloneByAnInterstitialThatOutlivesItsScene) {
  Run("tap home");
  // The scene that opened the advertisement is gone before it closes, so the closing must not
  // bring a title into the new one.
  OpenBareScene(player);
  Run("tap closeAd");
  EXPECT_EQ(player.Program().FindByName("TitleManager"), nullptr);
}

TEST_F(Title, LeadsToTheMenuAndIgnoresTapsDuringTheFade) {
  Run("tap home\ntap closeAd");
  player.Device().audio.heard.clear();
  // The first tap is hurried so that the second falls within the fade; a single button sound shows
  // that only one of them counted.
  Run("hurry tap menu\ntap menu\nexpect sounds button");
  EXPECT_EQ(player.Program().SceneIndex(), 0);
}

}  // namespace
}  // namespace brockwen
