#include "stand_ins/stand_ins.h"

#include <gmock/gmock.h>

#include "ads/admob_manager.h"
#include "core/text_manager.h"
#include "replay/player.h"
#include "support/bare_scene.h"

namespace brockwen {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Contains compares whole strings, so text must equal one of the shown texts; a part of one needs
// HasSubstr, as for the purchase sheet's notice below.
bool Shows(Player& player, const std::string& text) { return testing::Value(player.Texts(), Contains(text)); }
bool ShowsBanner(Player& player) { return player.Program().FindByName("banner"); }

TEST(StandIns, TheRewardedCardPaysAfterThreeSecondsInTheForeground) {
  Player player;
  std::vector<bool> answers;
  const auto watch = [&] {
    AdmobManager::Instance().ShowRewarded([&](bool paid) { answers.push_back(paid); });
  };

  watch();
  EXPECT_FALSE(ShowsBanner(player));
  EXPECT_FALSE(player.CanTap("options"));
  // A tenth short of the three seconds: the countdown still reads 1, and closing now answers
  // false.
  player.Wait(2.9);
  EXPECT_TRUE(Shows(player, "1"));
  player.Tap("closeAd");

  // Neither the last card's countdown nor time away helps this one.
  watch();
  // One second in the foreground counts and the sixty in the background do not, so this card is
  // closed before its time and answers false as well.
  player.Wait(1);
  player.Send({InputEvent::Kind::Background});
  player.Wait(60);
  player.Send({InputEvent::Kind::Foreground});
  player.Tap("closeAd");

  watch();
  player.Wait(3);
  player.Tap("collectReward");

  EXPECT_EQ(answers, (std::vector{false, false, true}));
  EXPECT_TRUE(ShowsBanner(player));
  EXPECT_THAT(player.log.Take(LogLevel::Error), IsEmpty());
}

TEST(StandIns, ACardOutlastsItsSceneAndDrawsNothingWhileItWaits) {
  Player player;
  bool closed = false;
  AdmobManager::Instance().ShowInterstitial([&] { closed = true; });
  OpenBareScene(player);

  // Frames run and frames presented are compared apart: across 600 seconds a single frame runs,
  // and none reaches the screen.
  const long frame = player.Program().Time().frame;
  const int presented = player.Device().screen.presentedFrames;
  player.Wait(600);
  EXPECT_EQ(player.Program().Time().frame, frame + 1) << "something woke the program";
  EXPECT_EQ(player.Device().screen.presentedFrames, presented);

  player.Tap("leaveAd");
  EXPECT_TRUE(closed);
}

TEST(StandIns, ADonationRunsFromPriceToThanksOnASheetThatChargesNothing) {
  Player player;
  player.Tap("options");
  EXPECT_TRUE(Shows(player, "$2.99"));
  player.Tap("donate2");
  EXPECT_THAT(player.Texts(), Contains(testing::HasSubstr("No money is charged.")));
  player.Tap("cancelPurchase");
  EXPECT_FALSE(Shows(player, TextManager::Get(44)));

  player.Tap("donate2");
  player.Tap("confirmPurchase");
  EXPECT_TRUE(Shows(player, TextManager::Get(44)));
  EXPECT_THAT(player.log.Take(LogLevel::Information),
              Contains("Purchase confirmed: com.example.brockwen.donation2."));
  EXPECT_THAT(player.log.Take(LogLevel::Error), IsEmpty());
}

TEST(StandIns, APurchaseThatEndsAfterTheMenuHasGoneTouchesNothing) {
  Player player;
  player.Tap("options");
  player.Tap("donate1");
  OpenBareScene(player);
  // Drops the lines logged so far, so that the check after the confirmation sees just what the
  // confirmation adds.
  player.log.Take(LogLevel::Information);

  player.Tap("confirmPurchase");
  EXPECT_THAT(player.Controls(), IsEmpty());
  EXPECT_THAT(player.log.Take(LogLevel::Information), IsEmpty());
  EXPECT_THAT(player.log.Take(LogLevel::Error), IsEmpty());
}

TEST(StandIns, TheBannerAndThePricesFollowAChangeOfLanguage) {
  Player player;
  ASSERT_TRUE(Shows(player, "Which door will you open next?"));
  player.Tap("language");
  player.Tap("japanese");
  player.Tap("options");
  EXPECT_TRUE(Shows(player, "次はどのとびらを開ける？"));
  EXPECT_TRUE(Shows(player, "¥480"));
}

TEST(StandIns, RequiredConsentIsAskedForOnceAndCanBeChanged) {
  // Declared before the player and so destroyed after it, because the device holds a plain pointer
  // to it. Whenever prepare runs, emplace builds a new service in the same place.
  std::optional<LocalConsent> consent;
  Player player(
      {.prepare = [&](Headless& device) { device.platform.services.consent = &consent.emplace(true); }});
  player.Tap("refuseAds");
  EXPECT_FALSE(ShowsBanner(player));

  player.Restart();
  EXPECT_FALSE(ShowsBanner(player));
  player.Tap("options");
  player.Tap("adsSettings");
  player.Tap("allowAds");

  player.Restart();
  EXPECT_FALSE(player.CanTap("allowAds"));
  EXPECT_TRUE(ShowsBanner(player));
}

TEST(StandIns, TheReviewNoteCoversNoControlAndLeavesByItself) {
  Player player;
  ReviewService& review = *player.Device().platform.services.review;
  bool finished = false;
  review.Request([&](const auto& ticket) { review.Launch(ticket.value(), [&] { finished = true; }); });
  player.Tap("options");
  player.Tap("close");
  EXPECT_TRUE(Shows(player, TextManager::Get(99)));

  player.Wait(10);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(Shows(player, TextManager::Get(99)));
}

}  // namespace
}  // namespace brockwen
