/*
 * Buys hints by replaying taps on the advertisement card, then checks which texts and buttons the
 * hint dialog shows. Whether the key is in the bar decides which hint is bought: without it there
 * is no answer, with it there is one to ask for. A second fixture brings a view with its own
 * dialogs, to reach the walkthrough link and the thanks for support.
 */
#include "support/bare_scene.h"
#include "ui/shell_fixture.h"

namespace brockwen {
namespace {

constexpr int NoReward = 18;
constexpr int Thanks = 44;
// Three seconds complete the countdown, so closeAd then earns the reward; the same tap without the
// wait earns nothing.
constexpr char WatchToTheEnd[] = "tap watch\nwait 3\ntap closeAd";

class Hints : public ShellFixture {
 protected:
  using ShellFixture::ShellFixture;

  void BuyHint() {
    Run("tap hint");
    Run(WatchToTheEnd);
  }
  // 0 is the centre, where the button stands when it is alone; 180 leaves room for the answer
  // button.
  float CloseButtonX() { return player.Control("close").transform.origin.x; }
};

TEST_F(Hints, AHintWithoutAnswerHasOneCentredButton) {
  BuyHint();
  EXPECT_TRUE(Reads("Find the key."));
  EXPECT_EQ(CloseButtonX(), 0);
  Run("expect no-control answer\nexpect no-control walkthrough");
}

TEST_F(Hints, TheAnswerShowsOnlyWhenAskedForAndEveryOpeningBeginsAnew) {
  Give({"key"});
  // The second round fails if the answer revealed in the first is still showing when the dialog
  // opens again.
  for (int opening = 0; opening < 2; ++opening) {
    BuyHint();
    EXPECT_TRUE(Reads("Use it."));
    EXPECT_FALSE(Reads("On the door."));
    EXPECT_EQ(CloseButtonX(), 180);
    Run("tap answer");
    EXPECT_TRUE(Reads("On the door."));
    Run("tap close");
  }
}

TEST_F(Hints, AnAdvertisementClosedEarlyGivesNothingOfAnEarlierHintAway) {
  Give({"key"});
  BuyHint();
  Run("tap answer\ntap close\ntap hint\ntap watch\ntap closeAd\nexpect no-control answer");
  EXPECT_TRUE(Reads(NoReward));
  EXPECT_FALSE(Reads("Use it."));
  EXPECT_FALSE(Reads("On the door."));
  EXPECT_EQ(CloseButtonX(), 0);
}

TEST_F(Hints, ARewardThatOutlivesItsSceneTouchesNothing) {
  Run("tap hint\ntap watch");
  OpenBareScene(player);
  Run("wait 3\ntap closeAd");
  EXPECT_EQ(player.Program().FindByName("GameManager"), nullptr);
}

// Dialogs of the view's own, for what the shell leaves out.
class OwnDialogs : public Hints {
 protected:
  // One label serves as both hint box and hint text, and another as answer, answer button and
  // close button; that is enough because these tests tap neither.
  OwnDialogs()
      : Hints(R"(
Room01:
  art: grid.svg
  children:
    ownHints:
      HintDialog:
        {confirmHintUI: watch, hintUI: page, hintText: page, answerText: words, answerButton: words,
         closeButton: words, openWalkThroughtButton: link, walkthroughURL: "https://example.com/steps"}
      children:
        watch: {over: spot-1, HintYesButton: {hintDialog: ownHints}}
        page: {Label: {}}
        words: {Label: {}}
        link: {over: spot-2, ActionButton: ShowWalkthrough}
    support: {over: spot-3, AdsYesButton: {confirmDialog: question, resultDialog: result, resultText: result}}
    question: {}
    result: {active: false, Label: {}}
)") {}
};

TEST_F(OwnDialogs, TheWalkthroughOpensItsPageAndKeepsTheGreetingAwayForFiveMinutes) {
  Run("expect no-control link");
  Run(WatchToTheEnd);
  Run("tap link");
  EXPECT_THAT(player.Device().device.openedAddresses, testing::ElementsAre("https://example.com/steps"));
  // 295 seconds and then 301 lie on either side of the five minutes, 300.
  player.Wait(295);
  EXPECT_FALSE(IsGreetedOnReturn());
  player.Wait(6);
  EXPECT_TRUE(IsGreetedOnReturn());
}

TEST_F(OwnDialogs, SupportIsThankedOnlyWhenTheAdvertisementWasWatchedToItsEnd) {
  Run("tap support\ntap closeAd");
  EXPECT_TRUE(Reads(NoReward));
  EXPECT_FALSE(InView("question").IsActive());
  Run("tap support\nwait 3\ntap closeAd");
  EXPECT_TRUE(Reads(Thanks));
}

}  // namespace
}  // namespace brockwen
