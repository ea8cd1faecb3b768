#pragma once

#include <gmock/gmock.h>

#include "ads/admob_manager.h"
#include "replay/player.h"
#include "support/scripted_services.h"

namespace brockwen {

// The program on its menu, with scripted advertising and consent.
class AdsFixture : public testing::Test {
 protected:
  // Up to where it asks the service to start, if it gets that far.
  void Open() {
    player.emplace(Player::Setup{.prepare = [this](Headless& device) {
      device.platform.services.ads = &ads;
      device.platform.services.consent = &consent;
    }});
  }

  // With the service started, its loads waiting, and nothing left in the log or the calls.
  void OpenAndStart() {
    Open();
    ads.started();
    Forget();
  }

  void OpenWithAdsLoaded() {
    OpenAndStart();
    for (const auto format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
      ads.Deliver(format);
    Forget();
  }

  void Forget() {
    Calls();
    for (const auto level : {LogLevel::Information, LogLevel::Warning, LogLevel::Error}) Logged(level);
  }

  // Both after the notices that are under way have been handled.
  Lines Calls() {
    player->Settle();
    return ads.TakeCalls();
  }

  Lines Logged(LogLevel level = LogLevel::Information) {
    player->Settle();
    return player->log.Take(level);
  }

  // Leaves only the calls of the return.
  void StayAway(std::chrono::seconds time) {
    player->Send({InputEvent::Kind::Background});
    player->Wait(static_cast<double>(time.count()));
    ads.TakeCalls();
    player->Send({InputEvent::Kind::Foreground});
  }

  static AdmobManager& Manager() { return AdmobManager::Instance(); }

  ScriptedAds ads;
  ScriptedConsent consent;
  std::optional<Player> player;
};

}  // namespace brockwen
