/*
 * Checks when full screen ads, app open ads and the banner are shown, refused, replaced and
 * completed. The test plays the advertising service itself: it delivers ads and fires the notices
 * of a showing, then compares the calls, log lines and answers that result. Calls and Logged first
 * settle the player and then take what they return, so an expectation sees only what came since
 * the last one. A format that has been shown needs a new delivery before it can be shown again.
 */
#include "ads/ads_fixture.h"

namespace brockwen {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using FullScreenAds = AdsFixture;

// Each row is one whole showing. Only a reward that comes before the close pays; one after the
// close, or one followed by a failure, does not.
TEST_F(FullScreenAds, ARewardCountsOnlyBeforeTheCloseOfItsOwnShowing) {
  const struct {
    Lines notices;
    bool paid;
  } showings[] = {
      {{"rewarded", "closed"}, true},
      {{"closed", "rewarded"}, false},
      {{"closed"}, false},
      {{"rewarded", "failed"}, false},
  };
  OpenWithAdsLoaded();
  for (const auto& [notices, paid] : showings) {
    SCOPED_TRACE(testing::PrintToString(notices));
    std::vector<bool> answers;
    Manager().ShowRewarded([&](bool rewarded) {
      answers.push_back(rewarded);
      // TakeCalls is used because Calls would settle the player again from inside a callback. It
      // also proves the order: the next load and the banner come before the caller is told.
      EXPECT_EQ(ads.TakeCalls(), (Lines{"load rewarded", "show banner"}));
    });
    EXPECT_EQ(Calls(), (Lines{"hide banner", "show rewarded"}));

    // The notices are fired back to back without settling between them, so their order alone has
    // to decide the answer.
    for (const std::string& notice : notices) {
      if (notice == "rewarded") ads.showing.rewarded();
      if (notice == "closed") ads.showing.closed();
      if (notice == "failed") ads.showing.failed("broken");
    }
    player->Settle();
    // Comparing with a list of one catches a second answer as well as a wrong one.
    EXPECT_EQ(answers, std::vector{paid});
    // Supplies the ad that the next row shows.
    ads.Deliver(AdFormat::Rewarded);
    player->Settle();
  }
  EXPECT_EQ(Logged(LogLevel::Error), Lines{"Rewarded failed to show : broken"});
}

TEST_F(FullScreenAds, AnInterstitialCompletesWhenItClosesOrFails) {
  OpenWithAdsLoaded();
  for (const bool fails : {false, true}) {
    int completions = 0;
    Manager().ShowInterstitial([&] {
      ++completions;
      EXPECT_EQ(ads.TakeCalls(), (Lines{"load interstitial", "show banner"}));
    });
    EXPECT_EQ(Calls(), (Lines{"hide banner", "show interstitial"}));
    // Showing alone completes nothing; the callback waits for the close or the failure.
    EXPECT_EQ(completions, 0);

    fails ? ads.showing.failed("broken") : ads.showing.closed();
    player->Settle();
    EXPECT_EQ(completions, 1);
    ads.Deliver(AdFormat::Interstitial);
    player->Settle();
  }
  // Covers both rounds: the first closes and loads, the second only loads, because its failure is
  // logged as an error.
  EXPECT_EQ(Logged(), (Lines{"Interstitial closed.", "Interstitial loaded.", "Interstitial loaded."}));
  EXPECT_EQ(Logged(LogLevel::Error), Lines{"Interstitial failed to show : broken"});
}

TEST_F(FullScreenAds, EachStepOfARewardedAndAnAppOpenShowingIsLogged) {
  OpenAndStart();
  ads.Deliver(AdFormat::Rewarded);
  ads.Deliver(AdFormat::AppOpen);
  EXPECT_EQ(Logged(), (Lines{"Rewarded loaded.", "App open ad loaded."}));

  Manager().ShowRewarded({});
  ads.showing.rewarded();
  ads.showing.closed();
  EXPECT_EQ(Logged(), (Lines{"Reward granted.", "Rewarded closed."}));

  StayAway(1h);
  ads.showing.opened();
  ads.showing.closed();
  EXPECT_EQ(Logged(), (Lines{"App open ad opened.", "App open ad closed."}));
}

TEST_F(FullScreenAds, OneThatCannotShowIsRefusedAtOnceWithItsReason) {
  // The count is checked before anything settles, so both callbacks have to run within the call.
  // The rewarded one adds 1 only for an answer of false, so 2 means one completion and one unpaid
  // answer.
  const auto expectBothRefused = [&](const Lines& reasons) {
    Forget();
    int refusals = 0;
    Manager().ShowInterstitial([&] { ++refusals; });
    Manager().ShowRewarded([&](bool rewarded) { refusals += !rewarded; });
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(Logged(), reasons);
    EXPECT_THAT(Calls(), IsEmpty());
  };
  const Lines notReady{"Interstitial is not ready.", "Rewarded is not ready."};
  // Round brackets make this two copies of the line, one for each refused format.
  const Lines busy(2, "Another full screen ad is already showing.");

  OpenAndStart();
  expectBothRefused(notReady);

  OpenWithAdsLoaded();
  // The ads are loaded, but the service says that they cannot be shown. The reason given is the
  // same as for ads that have not loaded.
  ads.canShow = false;
  expectBothRefused(notReady);
  ads.canShow = true;

  // The three ways to have the screen taken: an interstitial, a rewarded ad, and an app open ad
  // brought up by a return.
  const std::function<void()> others[] = {[] { Manager().ShowInterstitial({}); },
                                          [] { Manager().ShowRewarded({}); }, [&] { StayAway(1h); }};
  for (const auto& showAnother : others) {
    showAnother();
    expectBothRefused(busy);
    // Even an absence long enough for an app open ad must not put one over the ad that is already
    // showing.
    StayAway(1h);
    EXPECT_THAT(Calls(), Not(Contains("show app-open")));
    ads.showing.closed();
    player->Settle();
  }
}

TEST_F(FullScreenAds, OneThatOutlastsItsCallersSceneTouchesNothingOfIt) {
  OpenWithAdsLoaded();
  player->Tap("options");
  player->Tap("watchAd");
  player->Tap("watch");
  ASSERT_THAT(Calls(), Contains("show rewarded"));

  // Removes the scene that asked for the reward while its ad is still up. The manager must still
  // load the next ad and restore the banner, but no text of the new scene may change.
  player->Program().LoadScene(0);
  player->Settle();
  const Lines texts = player->Texts();
  ads.showing.rewarded();
  ads.showing.closed();
  EXPECT_EQ(Calls(), (Lines{"load rewarded", "show banner"}));
  EXPECT_EQ(player->Texts(), texts);
}

class AppOpenAds : public AdsFixture {
 protected:
  // Closes what it was shown, and has the next one loaded.
  bool ShowsAfter(std::chrono::seconds absence) {
    StayAway(absence);
    // Value tests the matcher without failing the test, so false is an ordinary answer. In that
    // case no showing is closed and no ad delivered.
    if (!testing::Value(Calls(), Contains("show app-open"))) return false;
    ads.showing.closed();
    // Here the banner comes back before the load, the reverse of the order for the other two
    // formats.
    EXPECT_EQ(Calls(), (Lines{"show banner", "load app-open"}));
    ads.Deliver(AdFormat::AppOpen);
    player->Settle();
    return true;
  }
};

TEST_F(AppOpenAds, GreetOnlyAfterHalfAnHourAway) {
  OpenWithAdsLoaded();
  // 29 min 54 s is 1794 s, or the 29.9 minutes in the log. Exactly 30 minutes is already enough.
  EXPECT_FALSE(ShowsAfter(29min + 54s));
  EXPECT_EQ(Logged(), Lines{"App open ad skipped. Background duration: 29.9 minutes."});
  EXPECT_TRUE(ShowsAfter(30min));
}

TEST_F(AppOpenAds, OneThatIsFourHoursOldIsReplacedAndNotShown) {
  OpenWithAdsLoaded();
  // The ad ages while the player is away. At one second under four hours it still shows, and
  // ShowsAfter then delivers a fresh one, which the next absence takes to exactly four hours.
  EXPECT_TRUE(ShowsAfter(4h - 1s));
  Forget();
  EXPECT_FALSE(ShowsAfter(4h));
  EXPECT_EQ(Logged(), Lines{"App open ad expired. Loading a new ad."});
  ads.Deliver(AdFormat::AppOpen);
  EXPECT_TRUE(ShowsAfter(1h));
}

TEST_F(AppOpenAds, OneThatIsShowingIsNotReplacedUntilItHasFailed) {
  OpenWithAdsLoaded();
  StayAway(1h);
  ads.showing.opened();
  Manager().LoadAppOpenAd();
  // The list has no "load app-open": the request made during the showing was refused with the
  // warning below.
  EXPECT_EQ(Calls(), (Lines{"show banner", "hide banner", "show app-open", "hide banner"}));
  EXPECT_EQ(Logged(LogLevel::Warning),
            Lines{"App open ad cannot be loaded while another app open ad is showing."});

  ads.showing.failed("broken");
  EXPECT_EQ(Calls(), (Lines{"show banner", "load app-open"}));
  EXPECT_EQ(Logged(LogLevel::Error), Lines{"App open ad failed to show : broken"});
}

TEST_F(AppOpenAds, ABlockIsUsedUpOnlyInTheForeground) {
  OpenWithAdsLoaded();
  Manager().BlockAppOpenAdForSeconds(300);
  // An hour away uses up none of the 300 seconds. The waits in the foreground do: 298 leaves the
  // block in force, and 3 more make 301 and end it.
  EXPECT_FALSE(ShowsAfter(1h));
  player->Wait(298);
  EXPECT_FALSE(ShowsAfter(1h));
  player->Wait(3);
  EXPECT_TRUE(ShowsAfter(1h));
}

TEST_F(AppOpenAds, ANewBlockReplacesTheOld) {
  const struct {
    // After the 60 second wait, a second block of 10 has run out, one of 0 blocks nothing, and one
    // of 300 has 240 seconds left. If the longer block won instead, the first two rows would fail.
    float first, second;
    bool showsAfterAMinute;
  } cases[] = {{300, 10, true}, {300, 0, true}, {10, 300, false}};
  OpenWithAdsLoaded();
  for (const auto& [first, second, shows] : cases) {
    Manager().BlockAppOpenAdForSeconds(first);
    Manager().BlockAppOpenAdForSeconds(second);
    player->Wait(60);
    EXPECT_EQ(ShowsAfter(1h), shows) << first << " then " << second;
  }
}

using Banner = AdsFixture;

TEST_F(Banner, ComesBackWithThePlayerAndIsMadeAnewForAnotherWidth) {
  Open();
  StayAway(1h);
  EXPECT_THAT(Calls(), IsEmpty()) << "the service has not started";

  ads.started();
  Forget();
  StayAway(1min);
  // At an unchanged width the banner is only shown again; the new width below forces it to be
  // destroyed and loaded anew.
  EXPECT_EQ(Calls(), Lines{"show banner"});
  ads.width = 800;
  StayAway(1min);
  EXPECT_EQ(Calls(), (Lines{"destroy banner", "load banner 800", "show banner"}));
}

}  // namespace
}  // namespace brockwen
