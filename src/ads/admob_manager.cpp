// Consent, start-up, loading and shutdown.

#include "ads/admob_manager.h"

#include "engine/engine.h"
#include "platform/log.h"
#include "platform/services/consent_service.h"

namespace brockwen {
namespace {

using Error = std::optional<std::string>;

ConsentService& Consent() { return *Engine::Current().platform.services.consent; }

}  // namespace

AdService& AdmobManager::Service() { return *Engine::Current().platform.services.ads; }

// Used for the log only. Whatever is neither AppOpen nor Rewarded reads as Interstitial.
std::string_view AdmobManager::FormatName(AdFormat format) {
  if (format == AdFormat::AppOpen) return "App open ad";
  return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial";
}

void AdmobManager::Read(Settings& settings) {
  // The settings are built in place and dropped again if the key is absent, so an empty
  // admobSettings means that ads are not set up.
  if (!settings.Optional("admobSettings", admobSettings.emplace())) admobSettings.reset();
}

void AdmobManager::OnCreate() {
  SingletonComponent::OnCreate();
  // An object that is not registered does not subscribe, so it does not react to the app leaving
  // or returning.
  if (!IsRegistered()) return;
  appStateSubscription = Engine::Current().BackgroundChanged.Subscribe(
      [this](bool inBackground) { OnAppStateChanged(inBackground); });
}

void AdmobManager::OnStart() {
  if (isInitializing || isInitialized) return;
  if (!admobSettings) return LogWarning("AdMob settings are not assigned. Ads are disabled.");
  if (!admobSettings->HasAnyAdId()) {
    return LogInformation("Ads are disabled because no Ad Unit IDs are set for the current platform.");
  }
  // Stays set until consent turns out to be unavailable or the service has started, which keeps a
  // second start from asking twice.
  isInitializing = true;
  RequestConsent();
}

void AdmobManager::OnDestroy() {
  // New notices are cut off first. The flag then makes queued main-thread actions do nothing and
  // stops further retries, before the routines and the ads go.
  appStateSubscription.reset();
  isShuttingDown = true;
  StopAllRoutines();
  DestroyBanner();
  appOpenAd.reset();
  interstitialAd.reset();
  rewardedAd.reset();
  appOpenAdLoadedAtUtc.reset();
  SingletonComponent::OnDestroy();
}

void AdmobManager::RequestConsent() {
  Consent().Update(WhileAlive([this](const Error& error) { OnConsentInfoUpdated(error); }));
}

// Neither failure ends the flow: consent that was given in an earlier run may still hold.
void AdmobManager::OnConsentInfoUpdated(const Error& error) {
  if (error) {
    LogWarning("Consent update failed : {}", *error);
    StartRoutine(RequestATTThenInitializeAds());
    return;
  }
  Consent().AskIfRequired(WhileAlive([this](const Error& formError) {
    if (formError) LogError("Consent form failed : {}", *formError);
    StartRoutine(RequestATTThenInitializeAds());
  }));
}

Routine AdmobManager::RequestATTThenInitializeAds() {
  co_await NextFrame();
  // The one gate for every consent path, failed or not. When it is shut, isInitialized stays
  // false, so a return to the app loads no banner and shows no ad.
  if (Consent().AllowsAds()) {
    InitializeAds();
  } else {
    isInitializing = false;
    LogWarning("Ads cannot be initialized because consent is unavailable.");
  }
}

void AdmobManager::InitializeAds() {
  // The first loads wait for the service to report that it has started. A format without an ID
  // logs that and returns.
  Service().Start(ExecuteOnMainThread([this] {
    isInitializing = false;
    isInitialized = true;
    LogInformation("AdMob initialized.");
    LoadBanner();
    LoadAppOpenAd();
    LoadInterstitial();
    LoadRewarded();
  }));
}

void AdmobManager::ShowConsentPopup(std::function<void()> completion) {
  // An empty completion becomes one that does nothing, so both endings below can call it without a
  // check.
  if (!completion) completion = [] {};
  // The form is loaded, then shown. The completion runs after a failed load or after the showing,
  // whether that failed or not.
  Consent().LoadForm([completion](const Error& error) {
    if (error) {
      LogWarning("Failed to load consent form : {}", *error);
      return completion();
    }
    Consent().ShowForm([completion](const Error& showError) {
      if (showError) LogWarning("Consent form show failed : {}", *showError);
      completion();
    });
  });
}

std::function<void(std::function<void()>)> AdmobManager::MainThreadQueue() {
  // The engine is looked up here, by the caller, because the returned function may run on another
  // thread.
  return [this, &engine = Engine::Current(), alive = Weak()](std::function<void()> action) {
    engine.Post([this, alive, action = std::move(action)] {
      // The weak handle is tested first, since isShuttingDown may not be read once the manager is
      // gone.
      if (!alive.expired() && !isShuttingDown) action();
    });
  };
}

void AdmobManager::RequestAd(AdFormat format, const std::string& unitId, Loader retry,
                             std::function<void(std::shared_ptr<FullScreenAd>)> keep) {
  // Format, keep and retry are captured as copies, because the answer comes after RequestAd has
  // returned.
  const auto loaded = [=, this](const std::shared_ptr<FullScreenAd>& ad, const std::string& error) {
    if (ad) {
      keep(ad);
      LogInformation("{} loaded.", FormatName(format));
    } else {
      LogError("{} failed to load : {}", FormatName(format), error);
      ScheduleAdLoadRetry(format, retry);
    }
  };
  Service().Load(format, unitId, ExecuteOnMainThread(loaded));
}

void AdmobManager::ScheduleAdLoadRetry(AdFormat format, Loader load) {
  // The insert fails when the format is already waiting, so two failures in a row start one retry,
  // not two.
  if (isShuttingDown || !pendingAdLoadRetries.insert(format).second) return;
  StartRoutine(RetryAdLoadAfterDelay(format, load), RoutineKind::Ambient);
}

// A load that has run for another reason meanwhile has taken the format out of the set.
Routine AdmobManager::RetryAdLoadAfterDelay(AdFormat format, Loader load) {
  co_await RealSeconds(AdLoadRetryDelaySeconds);
  // The erase gives 1 if the format was still listed, and the load runs; it gives 0 if another
  // load has taken it out.
  if (pendingAdLoadRetries.erase(format)) (this->*load)();
}

}  // namespace brockwen
