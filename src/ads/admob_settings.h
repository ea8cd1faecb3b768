#pragma once

#include <string>

namespace brockwen {

class Settings;

// The advertising service's name for each place where an advertisement shows. A format without one is off.
struct AdmobSettings {
  void Read(Settings& settings);

  const std::string& GetBannerId() const { return GetPlatformAdUnitId(androidBannerId, iosBannerId); }
  const std::string& GetInterstitialId() const {
    return GetPlatformAdUnitId(androidInterstitialId, iosInterstitialId);
  }
  const std::string& GetRewardedId() const { return GetPlatformAdUnitId(androidRewardedId, iosRewardedId); }
  const std::string& GetAppOpenId() const { return GetPlatformAdUnitId(androidAppOpenId, iosAppOpenId); }

  bool HasBannerId() const { return HasAdUnitId(GetBannerId()); }
  bool HasInterstitialId() const { return HasAdUnitId(GetInterstitialId()); }
  bool HasRewardedId() const { return HasAdUnitId(GetRewardedId()); }
  bool HasAppOpenId() const { return HasAdUnitId(GetAppOpenId()); }
  bool HasAnyAdId() const {
    return HasBannerId() || HasInterstitialId() || HasRewardedId() || HasAppOpenId();
  }

  std::string androidBannerId;
  std::string iosBannerId;
  std::string androidInterstitialId;
  std::string iosInterstitialId;
  std::string androidRewardedId;
  std::string iosRewardedId;
  std::string androidAppOpenId;
  std::string iosAppOpenId;

 private:
  // The one place that a port to the other phones changes.
  static const std::string& GetPlatformAdUnitId(const std::string& androidId, const std::string& /*iosId*/) {
    return androidId;
  }
  static bool HasAdUnitId(const std::string& id);
};

}  // namespace brockwen
