/*
 * Holds the fixed table of games, finds a game by its project name, and builds the label that ties
 * a package to a name and version.
 */
#include "menu/stages.h"

#include <fmt/format.h>

#include <algorithm>

namespace brockwen {

std::span<const GameStage> GameStages() {
  // Static, so that the spans and pointers handed out stay valid. Keep the rows in stage order
  // without gaps: the menu takes stage n from index n - 1.
  static constexpr GameStage stages[] = {
      {1, "Nessaby", "nessaby", 103},     {2, "Pindrel", "pindrel", 203},
      {3, "Vossel", "vossel", 303},       {4, "Tervasso", "tervasso", 403},
      {5, "Brindlow", "brindlow", 503},   {6, "Mabrith", "mabrith", 603},
      {7, "Gavrosse", "gavrosse", 703},   {8, "Yabbern", "yabbern", 803},
      {9, "Zelbrin", "zelbrin", 903},     {10, "Ostrevel", "ostrevel", 1003},
      {11, "Lundrake", "lundrake", 1103}, {12, "Drennick", "drennick", 1203},
      {13, "Corrimac", "corrimac", 1303}, {14, "Quorvel", "quorvel", 1403},
      {15, "Pelterin", "pelterin", 1503}, {16, "Tamsolt", "tamsolt", 1603},
      {17, "Kulmora", "kulmora", 1703},   {18, "Ruvenna", "ruvenna", 2303},
  };
  return stages;
}

const GameStage* FindStage(std::string_view projectName) {
  const auto stages = GameStages();
  // The match is exact: "vossel" finds stage 3, "Vossel" finds nothing.
  const auto found = std::ranges::find(stages, projectName, &GameStage::projectName);
  return found == stages.end() ? nullptr : &*found;
}

std::string PackageLabel(std::string_view projectName, std::uint32_t assetVersion) {
  return fmt::format("{} {}", projectName, assetVersion);
}

}  // namespace brockwen
