#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brockwen::pack {

// Names all that a pack is made from: the packer's code, the libraries that draw, and every file of the
// folders that it reads.
std::string DigestOfSources(std::string_view code, const std::vector<std::filesystem::path>& folders);

// The versions of the libraries that draw, encode and zip, as they run.
std::string LibraryVersions();

// What the last pack of a name was made from, and enough of what it made to check its scene again, so that a
// pack with nothing new skips all of its work but the check.
struct PackRecord {
  static std::optional<PackRecord> Load(const std::filesystem::path& path);
  void Save(const std::filesystem::path& path) const;

  // Whether the files that it wrote are still as it left them.
  bool OutputsUntouched() const;
  void NoteOutputs(const std::vector<std::filesystem::path>& paths);

  std::string sources;
  int sceneIndex = 0;
  nlohmann::json placedScene;
  std::set<std::string> pictures;
  std::set<int> ownTexts;
  std::map<std::string, std::string> outputs;  // Path to size and time.
};

}  // namespace brockwen::pack
