#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace brockwen {

// One entry of the menu: a game, or a promotion of another application.
struct IconData {
  int sceneIndex = 0;   // The stage number.
  std::string title{};  // Also the key of a game's clear mark.
  std::string projectName{};
  std::uint32_t assetVersion = 0;  // Raise it to make every device download the package again.
  Picture iconImage{};

  bool isAds = false;
  std::string appURL{};
  std::vector<Picture> adsImages{};
};

}  // namespace brockwen
