// The banner, the interstitial on the way out of a game, and the rewarded advertisement that pays for a hint.

#include <utility>

#include "ads/admob_manager.h"
#include "platform/log.h"

namespace brockwen {

void AdmobManager::LoadBanner() {
  // The old banner goes first, so none is left over when no ID is set.
  DestroyBanner();
  if (!admobSettings || !admobSettings->HasBannerId()) {
    return LogInformation("Banner ad is disabled because the Ad Unit ID is not set.");
  }
  // Kept so that RefreshOrShowBanner can tell whether the screen has changed since this load.
  loadedBannerWidth = Service().SafeAreaWidth();
  // A failure is only logged. The banner does not go through RequestAd, so no retry is scheduled
  // for it.
  const auto failed = [](const std::string& error) { LogError("Banner failed to load : {}", error); };
  bannerView =
      Service().LoadBanner(admobSettings->GetBannerId(), loadedBannerWidth, ExecuteOnMainThread(failed));
  ShowBanner();
}

void AdmobManager::ShowBanner() {
  if (bannerView) bannerView->SetShown(true);
}

void AdmobManager::HideBanner() {
  if (bannerView) bannerView->SetShown(false);
}

void AdmobManager::RefreshOrShowBanner() {
  // A banner is loaded for one width. Loaded at 360 and asked for again at 360, it is just shown;
  // at 640 it is loaded anew.
  if (bannerView && loadedBannerWidth == Service().SafeAreaWidth()) return ShowBanner();
  LoadBanner();
}

void AdmobManager::DestroyBanner() {
  bannerView.reset();
  loadedBannerWidth = 0;
}

// Logs the reason for a refusal.
bool AdmobManager::MayShow(AdFormat format, bool enabled, FullScreenAd* ad) const {
  // The order decides which reason is logged: a showing ad comes before a missing ID, and that
  // before an ad that is null or cannot show.
  if (IsShowingFullScreenAd()) {
    LogInformation("Another full screen ad is already showing.");
  } else if (!enabled) {
    LogInformation("{} ad is disabled.", FormatName(format));
  } else if (!ad || !ad->CanShow()) {
    LogInformation("{} is not ready.", FormatName(format));
  } else {
    return true;
  }
  return false;
}

void AdmobManager::LoadInterstitial() {
  // This load takes the place of a retry that may be waiting, which then finds its format gone and
  // does nothing.
  pendingAdLoadRetries.erase(AdFormat::Interstitial);
  interstitialAd.reset();
  if (!admobSettings || !admobSettings->HasInterstitialId()) {
    return LogInformation("Interstitial ad is disabled because the Ad Unit ID is not set.");
  }
  RequestAd(AdFormat::Interstitial, admobSettings->GetInterstitialId(), &AdmobManager::LoadInterstitial,
            [this](auto ad) { interstitialAd = ad; });
}

void AdmobManager::ShowInterstitial(std::function<void()> completion) {
  if (!MayShow(AdFormat::Interstitial, admobSettings && admobSettings->HasInterstitialId(),
               interstitialAd.get())) {
    // On a refusal the completion runs inside this call, before ShowInterstitial returns.
    if (completion) completion();
    return;
  }
  // Held until FinishInterstitial takes it, after the ad has closed or failed.
  interstitialCallback = std::move(completion);
  isShowingInterstitial = true;
  HideBanner();
  interstitialAd->Show(RegisterInterstitialEvents());
}

FullScreenAd::Notices AdmobManager::RegisterInterstitialEvents() {
  FullScreenAd::Notices notices;
  notices.closed = ExecuteOnMainThread([this] {
    LogInformation("Interstitial closed.");
    FinishInterstitial();
  });
  notices.failed = ExecuteOnMainThread([this](const std::string& error) {
    LogError("Interstitial failed to show : {}", error);
    FinishInterstitial();
  });
  return notices;
}

void AdmobManager::FinishInterstitial() {
  // Moved out before anything else, so the completion runs once, and a callback stored by a new
  // showing is not overwritten.
  const auto completion = std::exchange(interstitialCallback, {});
  isShowingInterstitial = false;
  // Also drops the ad just used, since the load begins by resetting it.
  LoadInterstitial();
  ShowBanner();
  // Last, when the showing flag is already cleared, so the completion may ask for another ad
  // without being refused for this one.
  if (completion) completion();
}

void AdmobManager::LoadRewarded() {
  pendingAdLoadRetries.erase(AdFormat::Rewarded);
  rewardedAd.reset();
  if (!admobSettings || !admobSettings->HasRewardedId()) {
    return LogInformation("Rewarded ad is disabled because the Ad Unit ID is not set.");
  }
  RequestAd(AdFormat::Rewarded, admobSettings->GetRewardedId(), &AdmobManager::LoadRewarded,
            [this](auto ad) { rewardedAd = ad; });
}

void AdmobManager::ShowRewarded(std::function<void(bool)> completion) {
  if (!MayShow(AdFormat::Rewarded, admobSettings && admobSettings->HasRewardedId(), rewardedAd.get())) {
    // A refusal reports false at once, so the caller gives no hint for it.
    if (completion) completion(false);
    return;
  }
  rewardedCallback = std::move(completion);
  isShowingRewarded = true;
  // Cleared for each showing, so a reward from an earlier one cannot count again.
  rewardEarned = false;
  HideBanner();
  rewardedAd->Show(RegisterRewardedEvents());
}

FullScreenAd::Notices AdmobManager::RegisterRewardedEvents() {
  FullScreenAd::Notices notices;
  // Only notes the reward. The caller hears of it when the ad closes.
  notices.rewarded = ExecuteOnMainThread([this] {
    rewardEarned = true;
    LogInformation("Reward granted.");
  });
  notices.closed = ExecuteOnMainThread([this] {
    LogInformation("Rewarded closed.");
    // Read when the handler runs on the main thread, not when it is registered: a reward notice
    // followed by closing gives true, closing alone gives false.
    FinishRewarded(rewardEarned);
  });
  notices.failed = ExecuteOnMainThread([this](const std::string& error) {
    LogError("Rewarded failed to show : {}", error);
    FinishRewarded(false);
  });
  return notices;
}

// Follows the same order as FinishInterstitial. The result arrives by value, so clearing
// rewardEarned does not change what the completion is told.
void AdmobManager::FinishRewarded(bool earned) {
  const auto completion = std::exchange(rewardedCallback, {});
  rewardEarned = false;
  isShowingRewarded = false;
  LoadRewarded();
  ShowBanner();
  if (completion) completion(earned);
}

}  // namespace brockwen
