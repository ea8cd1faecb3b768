#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brockwen {

struct GameStage {
  int sceneIndex;  // The stage number.
  std::string_view title;
  std::string_view projectName;
  std::uint32_t assetVersion;  // Raise it to make every device download the package again.
};

// The eighteen games, by stage. The packer writes each game's version into its package, and the menu takes
// only a package that names its game and version.
std::span<const GameStage> GameStages();
// Null for a name that is no game's.
const GameStage* FindStage(std::string_view projectName);
// What a game's package must say that it is.
std::string PackageLabel(std::string_view projectName, std::uint32_t assetVersion);

}  // namespace brockwen
