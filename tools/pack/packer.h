#pragma once

#include <functional>

#include "pack/content.h"

namespace brockwen::pack {

// How to pack, whatever the name.
struct PackJob {
  std::filesystem::path contentFolder;
  std::filesystem::path programFolder;  // Where data/ and packages/ go, and the cache.
  std::string packageUrl;
  std::filesystem::path sheets{};  // When set, pictures are laid out on sheets here too.
  // Names the packer's own code, and what in it draws pictures; a change to either makes a pack anew.
  std::string packingCode{};
  std::string drawingCode{};
  // What a game's package says it is, by the game's name: its name and version, as the menu asks for them.
  std::function<std::string(const std::string&)> label = [](const std::string& name) { return name; };
};

// Packs "common" or a game, drawing only what has changed. When nothing that the pack is made from has
// changed since the last time, it only checks the scene again with the components of the content, leaves
// all that it wrote as it is, and returns false.
bool Pack(const Content& content, const PackJob& job, const std::string& name);

}  // namespace brockwen::pack
