/*
 * Reads and writes package entries, and follows a picture down through those it lies on.
 */
#include "platform/stored_picture.h"

#include <fmt/core.h>

#include <sstream>

namespace brockwen {

StoredPicture StoredPicture::FromBytes(std::string bytes) {
  StoredPicture stored;
  if (const std::size_t end = bytes.find('\n'); bytes.starts_with("over ") && end != bytes.npos) {
    std::istringstream line(bytes.substr(0, end));
    std::string over;
    // "over 12 40 lamp" gives x 12, y 40 and under "lamp"; the name is the rest of the line, so it
    // may contain spaces.
    std::getline(line >> over >> stored.x >> stored.y >> std::ws, stored.under);
    bytes.erase(0, end + 1);
  }
  stored.file = std::move(bytes);
  return stored;
}

std::string StoredPicture::ToBytes() const {
  return under.empty() ? file : fmt::format("over {} {} {}\n", x, y, under) + file;
}

std::vector<StoredPicture> ReadLayers(Picture picture) {
  // Pictures lie only a few deep on one another, unless a damaged package has them in a circle.
  constexpr std::size_t MostLayers = 8;
  std::vector<StoredPicture> layers;
  for (auto bytes = picture.Read(); bytes && layers.size() < MostLayers; bytes = picture.Read()) {
    // Each lower picture goes in front, so front() is the one read last and names the next to
    // read.
    layers.insert(layers.begin(), StoredPicture::FromBytes(std::move(*bytes)));
    if (layers.front().under.empty()) return layers;
    picture = picture.Sibling(layers.front().under);
  }
  // Reached when a read fails or the eighth layer still lies on another.
  return {};
}

}  // namespace brockwen
