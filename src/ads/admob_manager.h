#pragma once

#include <chrono>
#include <optional>
#include <set>

#include "ads/admob_settings.h"
#include "core/singleton_component.h"
#include "engine/event.h"
#include "platform/device.h"
#include "platform/services/ad_service.h"

namespace brockwen {

// The one object that talks to the advertising service. It outlasts scenes, so a caller that does not wraps
// its completion in WhileAlive. Any completion may be empty.
class AdmobManager final : public SingletonComponent<AdmobManager> {
 public:
  static constexpr double AdLoadRetryDelaySeconds = 30;
  static constexpr std::chrono::minutes AppOpenAdMinimumBackgroundDuration{30};
  static constexpr std::chrono::hours AppOpenAdMaximumCacheDuration{4};

  // Only one full-screen advertisement shows at a time. Both complete when theirs has closed or failed, and
  // at once when none can be shown.
  void ShowInterstitial(std::function<void()> completion);
  void ShowRewarded(std::function<void(bool rewarded)> completion);

  void LoadBanner();
  void ShowBanner();
  void HideBanner();

  void LoadAppOpenAd();
  // For when the program itself sends the player away. Counted in game time, which stands still meanwhile.
  void BlockAppOpenAdForSeconds(float seconds);
  void ResetAppOpenAdBlock();

  // Lets the player choose again. Advertisements that did not start stay off for this run.
  void ShowConsentPopup(std::function<void()> completion);

 private:
  using Loader = void (AdmobManager::*)();

  // admob_manager.cpp: consent, start-up, loading and shutdown.
  void Read(Settings& settings) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void RequestConsent();
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  Routine RequestATTThenInitializeAds();
  void InitializeAds();
  void RequestAd(AdFormat format, const std::string& unitId, Loader retry,
                 std::function<void(std::shared_ptr<FullScreenAd>)> keep);
  void ScheduleAdLoadRetry(AdFormat format, Loader load);
  Routine RetryAdLoadAfterDelay(AdFormat format, Loader load);

  // admob_formats.cpp: banner, interstitial and rewarded advertisements.
  void RefreshOrShowBanner();
  void DestroyBanner();
  void LoadInterstitial();
  FullScreenAd::Notices RegisterInterstitialEvents();
  void FinishInterstitial();
  void LoadRewarded();
  FullScreenAd::Notices RegisterRewardedEvents();
  void FinishRewarded(bool earned);
  bool MayShow(AdFormat format, bool enabled, FullScreenAd* ad) const;

  // admob_app_open.cpp: the advertisement that greets a player who has been away.
  void OnAppStateChanged(bool inBackground);
  void TryShowAppOpenAd();
  bool IsAppOpenAdExpired() const;
  FullScreenAd::Notices RegisterAppOpenEvents();
  void FinishAppOpenAd();

  bool IsShowingFullScreenAd() const {
    return isShowingInterstitial || isShowingRewarded || isShowingAppOpenAd;
  }
  static AdService& Service();
  static std::string_view FormatName(AdFormat format);

  // Turns a handler into one that the service may call on any thread. It runs on the main thread in a later
  // frame, unless the manager has shut down by then.
  template <class Handler>
  auto ExecuteOnMainThread(Handler handler) {
    return [post = MainThreadQueue(), handler](auto... args) { post([=] { handler(args...); }); };
  }
  std::function<void(std::function<void()>)> MainThreadQueue();

  std::optional<AdmobSettings> admobSettings;
  Subscription appStateSubscription;
  bool isInitializing = false;
  bool isInitialized = false;
  bool isShuttingDown = false;
  std::set<AdFormat> pendingAdLoadRetries;

  std::unique_ptr<BannerAd> bannerView;
  int loadedBannerWidth = 0;

  std::shared_ptr<FullScreenAd> interstitialAd;
  std::function<void()> interstitialCallback;
  bool isShowingInterstitial = false;

  std::shared_ptr<FullScreenAd> rewardedAd;
  std::function<void(bool)> rewardedCallback;
  bool isShowingRewarded = false;
  bool rewardEarned = false;

  std::shared_ptr<FullScreenAd> appOpenAd;
  std::optional<UtcTime> appOpenAdLoadedAtUtc;
  std::optional<UtcTime> backgroundEnteredAtUtc;
  bool isShowingAppOpenAd = false;
  bool isAppOpenAdBlocked = false;
  RoutineId appOpenAdBlockReset{};
};

}  // namespace brockwen
