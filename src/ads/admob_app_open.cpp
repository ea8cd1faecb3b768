// The advertisement that greets a player who has been away for long, and the block that holds it back.

#include <utility>

#include "ads/admob_manager.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace brockwen {
namespace {

// Each reading comes from the device's clock in UTC, and the two ages worked out here, time away
// and age of the ad, are differences between two such readings.
UtcTime Now() { return Engine::Current().platform.device.Now(); }

}  // namespace

// Leaving stores the time and hides the banner. Returning restores the banner and, after a long
// enough absence, goes on to TryShowAppOpenAd.
void AdmobManager::OnAppStateChanged(bool inBackground) {
  if (inBackground) {
    backgroundEnteredAtUtc = Now();
    if (isInitialized) HideBanner();
    return;
  }
  // Taken and cleared before the check below, so one departure counts for one return, even when
  // ads have not started yet.
  const std::optional<UtcTime> leftAt = std::exchange(backgroundEnteredAtUtc, {});
  if (!isInitialized) return;
  RefreshOrShowBanner();
  if (!leftAt) return;
  // The period keeps fractions of a minute: 29.5 minutes away is skipped, exactly 30 goes on.
  const std::chrono::duration<double, std::chrono::minutes::period> away = Now() - *leftAt;
  if (away < AppOpenAdMinimumBackgroundDuration) {
    return LogInformation("App open ad skipped. Background duration: {:.1f} minutes.", away.count());
  }
  TryShowAppOpenAd();
}

void AdmobManager::TryShowAppOpenAd() {
  if (isAppOpenAdBlocked || IsShowingFullScreenAd()) return;
  // An expired ad is replaced and not shown, so this return passes without one.
  if (IsAppOpenAdExpired()) {
    LogInformation("App open ad expired. Loading a new ad.");
    return LoadAppOpenAd();
  }
  if (!appOpenAd || !appOpenAd->CanShow()) return;
  isShowingAppOpenAd = true;
  HideBanner();
  appOpenAd->Show(RegisterAppOpenEvents());
}

bool AdmobManager::IsAppOpenAdExpired() const {
  // No ad or no load time counts as not expired. An age of exactly four hours counts as expired.
  return appOpenAd && appOpenAdLoadedAtUtc && Now() - *appOpenAdLoadedAtUtc >= AppOpenAdMaximumCacheDuration;
}

void AdmobManager::LoadAppOpenAd() {
  // Makes a waiting retry do nothing, even if the load is refused below. FinishAppOpenAd loads
  // again after the showing.
  pendingAdLoadRetries.erase(AdFormat::AppOpen);
  if (isShowingAppOpenAd)
    return LogWarning("App open ad cannot be loaded while another app open ad is showing.");
  appOpenAd.reset();
  appOpenAdLoadedAtUtc.reset();
  if (!admobSettings || !admobSettings->HasAppOpenId()) {
    return LogInformation("App open ad is disabled because the Ad Unit ID is not set.");
  }
  RequestAd(AdFormat::AppOpen, admobSettings->GetAppOpenId(), &AdmobManager::LoadAppOpenAd, [this](auto ad) {
    appOpenAd = ad;
    appOpenAdLoadedAtUtc = Now();
  });
}

FullScreenAd::Notices AdmobManager::RegisterAppOpenEvents() {
  FullScreenAd::Notices notices;
  notices.opened = ExecuteOnMainThread([this] {
    LogInformation("App open ad opened.");
    HideBanner();
  });
  notices.closed = ExecuteOnMainThread([this] {
    LogInformation("App open ad closed.");
    FinishAppOpenAd();
  });
  notices.failed = ExecuteOnMainThread([this](const std::string& error) {
    LogError("App open ad failed to show : {}", error);
    FinishAppOpenAd();
  });
  return notices;
}

void AdmobManager::FinishAppOpenAd() {
  // Must come before LoadAppOpenAd, which refuses to load while this is set.
  isShowingAppOpenAd = false;
  ShowBanner();
  LoadAppOpenAd();
}

void AdmobManager::BlockAppOpenAdForSeconds(float seconds) {
  // A new block replaces the old one: 60 seconds followed by a call with 10 ends after 10. Zero or
  // less only lifts it.
  ResetAppOpenAdBlock();
  if (seconds <= 0) return;
  isAppOpenAdBlocked = true;
  appOpenAdBlockReset = CallAfter(seconds, [this] { ResetAppOpenAdBlock(); });
}

void AdmobManager::ResetAppOpenAdBlock() {
  // Stops the old timer too, which would otherwise end a newer block early.
  StopRoutine(std::exchange(appOpenAdBlockReset, {}));
  isAppOpenAdBlocked = false;
}

}  // namespace brockwen
