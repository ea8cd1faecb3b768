/*
 * Fills the ad unit IDs from optional settings and decides whether an ID counts as set.
 */
#include "ads/admob_settings.h"

#include "engine/settings.h"

namespace brockwen {

void AdmobSettings::Read(Settings& settings) {
  settings.Optional("androidBannerId", androidBannerId);
  settings.Optional("iosBannerId", iosBannerId);
  settings.Optional("androidInterstitialId", androidInterstitialId);
  settings.Optional("iosInterstitialId", iosInterstitialId);
  settings.Optional("androidRewardedId", androidRewardedId);
  settings.Optional("iosRewardedId", iosRewardedId);
  settings.Optional("androidAppOpenId", androidAppOpenId);
  settings.Optional("iosAppOpenId", iosAppOpenId);
}

bool AdmobSettings::HasAdUnitId(const std::string& id) {
  // An empty ID or one of blanks alone finds nothing and counts as unset; " a" finds index 1 and
  // counts.
  return id.find_first_not_of(" \t\n\v\f\r") != id.npos;
}

}  // namespace brockwen
