/*
 * Follows the advertising manager from the consent request through start, loading and retries to
 * its shutdown. The scripted services record what is asked of them and answer with the errors set
 * beforehand, so an error must be set before the step that meets it. Most tests use the manager of
 * the menu; OpenManagerWith replaces it with one that has the settings under test. A second Open
 * in the same test begins a new run with a new player.
 */
#include <thread>

#include "ads/ads_fixture.h"
#include "support/bare_scene.h"

namespace brockwen {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class AdsStartUp : public AdsFixture {
 protected:
  void DestroyManager() {
    player->Program().Destroy(Manager().Object());
    player->Settle();
  }

  // In place of the menu's manager, one that is alone in its scene.
  void OpenManagerWith(const std::string& settings) {
    Open();
    // The menu's manager has already asked for consent by now. It is destroyed and its traces are
    // cleared, so that whatever is recorded afterwards comes from the new one.
    DestroyManager();
    Forget();
    consent.calls.clear();
    // The settings are pasted in as they are, so they must be the text of a complete object.
    OpenBareScene(*player, R"({"type": "AdmobManager", "settings": )" + settings + "}");
  }
};

TEST_F(AdsStartUp, AsksForConsentThenStartsAndLoadsEveryFormatOncePerRun) {
  Open();
  EXPECT_EQ(consent.calls, (Lines{"update", "ask if required"}));
  EXPECT_EQ(Calls(), Lines{"start"});

  // Fires the notice from another thread and waits for that thread to end. TakeCalls does not
  // settle the player, so it must find nothing; the loads appear only once Calls has let the
  // program handle the notice.
  std::thread(ads.started).join();
  EXPECT_THAT(ads.TakeCalls(), IsEmpty()) << "the notice was handled on the service's thread";
  EXPECT_EQ(Calls(),
            (Lines{"load banner 400", "show banner", "load app-open", "load interstitial", "load rewarded"}));
  EXPECT_THAT(Logged(), Contains("AdMob initialized."));

  // Loading the scene again must not start the service twice: the two consent calls are still
  // those of the first opening.
  player->Program().LoadScene(0);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(consent.calls.size(), 2);
}

TEST_F(AdsStartUp, StartsInSpiteOfAFailedConsentUpdateOrForm) {
  consent.formError = "torn";
  Open();
  EXPECT_EQ(Logged(LogLevel::Error), Lines{"Consent form failed : torn"});
  EXPECT_EQ(Calls(), Lines{"start"});

  consent.updateError = "offline";
  Open();
  EXPECT_EQ(Logged(LogLevel::Warning), Lines{"Consent update failed : offline"});
  // formError is still set from the first run, so an empty error log shows that a failed update
  // skips the form.
  EXPECT_THAT(Logged(LogLevel::Error), IsEmpty()) << "the form was asked for";
  EXPECT_EQ(Calls(), Lines{"start"});
}

TEST_F(AdsStartUp, WithoutConsentStaysOffForTheRunEvenIfItIsGivenLater) {
  consent.allowsAds = false;
  Open();
  EXPECT_EQ(Logged(LogLevel::Warning), Lines{"Ads cannot be initialized because consent is unavailable."});

  consent.allowsAds = true;
  Manager().ShowConsentPopup({});
  EXPECT_EQ(consent.calls.back(), "show form");
  // Neither the popup nor a newly loaded scene makes up for the start that was missed.
  player->Program().LoadScene(0);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AdsStartUp, TheConsentPopupCompletesWhateverGoesWrong) {
  OpenAndStart();
  int completions = 0;
  Manager().ShowConsentPopup([&] { ++completions; });
  consent.formError = "torn";
  Manager().ShowConsentPopup([&] { ++completions; });
  // Both errors are set now, but only the failed load is logged, since the form never gets as far
  // as being shown.
  consent.loadError = "offline";
  Manager().ShowConsentPopup([&] { ++completions; });

  EXPECT_EQ(completions, 3);
  EXPECT_EQ(Logged(LogLevel::Warning),
            (Lines{"Consent form show failed : torn", "Failed to load consent form : offline"}));
}

TEST_F(AdsStartUp, WithoutAnIdentifierForThisPlatformAsksNothingAndRefusesAtOnce) {
  OpenManagerWith("{}");
  EXPECT_EQ(Logged(LogLevel::Warning), Lines{"AdMob settings are not assigned. Ads are disabled."});

  // Blanks alone count as no identifier, and one for the other platform does not help here. The
  // raw string leaves \t for the settings parser to turn into a tab.
  OpenManagerWith(R"({"admobSettings": {"androidBannerId": " \t", "iosRewardedId": "elsewhere"}})");
  Lines completions;
  Manager().ShowInterstitial([&] { completions.push_back("done"); });
  Manager().ShowRewarded([&](bool rewarded) { completions.push_back(rewarded ? "paid" : "unpaid"); });
  // Nothing settles between the calls and this check, so both refusals must have been given at
  // once.
  EXPECT_EQ(completions, (Lines{"done", "unpaid"}));
  EXPECT_EQ(Logged(), (Lines{"Ads are disabled because no Ad Unit IDs are set for the current platform.",
                             "Interstitial ad is disabled.", "Rewarded ad is disabled."}));
  EXPECT_THAT(consent.calls, IsEmpty());
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AdsStartUp, LoadsOnlyTheFormatsThatHaveAnIdentifier) {
  OpenManagerWith(R"({"admobSettings": {"androidRewardedId": "hints"}})");
  ads.started();
  EXPECT_EQ(Calls(), (Lines{"start", "load rewarded"}));
  EXPECT_THAT(Logged(), IsSupersetOf({"Banner ad is disabled because the Ad Unit ID is not set.",
                                      "App open ad is disabled because the Ad Unit ID is not set.",
                                      "Interstitial ad is disabled because the Ad Unit ID is not set."}));
}

TEST_F(AdsStartUp, RetriesFullScreenLoadsAfterThirtyRealSecondsButNeverTheBanner) {
  OpenAndStart();
  ads.bannerFailed("no fill");
  for (const auto format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
    ads.Refuse(format);
  EXPECT_EQ(Logged(LogLevel::Error),
            (Lines{"Banner failed to load : no fill", "App open ad failed to load : no fill",
                   "Interstitial failed to load : no fill", "Rewarded failed to load : no fill"}));

  // The program stays in the background through both waits, so the retry has to keep time there
  // too. 29.9 seconds is too early; 0.2 more makes 30.1 and brings the three loads, with none for
  // the banner.
  player->Send({InputEvent::Kind::Background});
  player->Wait(29.9);
  EXPECT_EQ(Calls(), Lines{"hide banner"});
  player->Wait(0.2);
  EXPECT_EQ(Calls(), (Lines{"load app-open", "load interstitial", "load rewarded"}));
}

TEST_F(AdsStartUp, AnotherLoadCancelsTheRetryAndTwoFailuresGiveOne) {
  OpenAndStart();
  // Loads by hand 10 seconds after a failure, while the retry is still waiting, and forgets the
  // calls so far. That load stays unanswered.
  const auto failAndLoadAgain = [&] {
    ads.Refuse(AdFormat::AppOpen);
    player->Wait(10);
    Manager().LoadAppOpenAd();
    Forget();
  };

  failAndLoadAgain();
  // The cancelled retry would have been due 20 seconds into this wait.
  player->Wait(60);
  EXPECT_THAT(Calls(), IsEmpty());

  failAndLoadAgain();
  // Refuses the load made by hand, the second failure in a row. Only one retry may follow from the
  // two.
  ads.Refuse(AdFormat::AppOpen);
  player->Wait(60);
  EXPECT_EQ(Calls(), Lines{"load app-open"});
}

TEST_F(AdsStartUp, ShutdownDropsRetriesAndNotices) {
  OpenAndStart();
  // Leaves three things open for the shutdown to drop: a retry for the rewarded ad, an
  // interstitial on the screen and an app open load without an answer.
  ads.Refuse(AdFormat::Rewarded);
  ads.Deliver(AdFormat::Interstitial);
  player->Settle();
  Manager().ShowInterstitial([] { ADD_FAILURE() << "completed after the shutdown"; });
  Forget();

  DestroyManager();
  ads.showing.closed();
  ads.Deliver(AdFormat::AppOpen);
  player->Wait(60);
  EXPECT_EQ(Calls(), Lines{"destroy banner"});
  StayAway(std::chrono::hours(1));
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_THAT(Logged(), IsEmpty());
}

}  // namespace
}  // namespace brockwen
