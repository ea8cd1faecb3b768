/*
 * Decides whether a pack can be skipped, by remembering what the last one was made from and what
 * it wrote. DigestOfSources boils the inputs down to one string, and a PackRecord keeps that
 * string beside the stamps of the outputs, as json on disk. A later run loads the record, compares
 * the digest and asks OutputsUntouched before it trusts the earlier result.
 */
#include "pack/pack_record.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>
#include <zip.h>

#include <algorithm>

#include "pack/source.h"
#include "platform/digest.h"
#include "platform/disk.h"

namespace brockwen::pack {
namespace {

namespace fs = std::filesystem;

// A file that is not there gives an empty stamp, which differs from the stamp of one that is.
std::string StampOf(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  const auto time = fs::last_write_time(path, error);
  if (error) return "";
  return fmt::format("{} {}", size, time.time_since_epoch().count());
}

}  // namespace

std::string DigestOfSources(std::string_view code, const std::vector<fs::path>& folders) {
  std::string all(code);
  for (const fs::path& folder : folders) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    }
    // The order in which a folder lists its files is unspecified, so without sorting the same
    // files could give another digest.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
      const std::string text = ReadSource(file);
      // The path is part of the digest, so renaming or moving a file counts as a change even when
      // its text stays the same.
      all += fmt::format("\n{} {} {}", file.string(), text.size(), Digest(text));
    }
  }
  return Digest(all);
}

std::string LibraryVersions() {
  return fmt::format("librsvg {}.{}.{}, cairo {}, libwebp {:x}, libzip {}", rsvg_major_version,
                     rsvg_minor_version, rsvg_micro_version, cairo_version_string(), WebPGetEncoderVersion(),
                     zip_libzip_version());
}

std::optional<PackRecord> PackRecord::Load(const fs::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return std::nullopt;
  try {
    const nlohmann::json json = nlohmann::json::parse(*text);
    return PackRecord{json.at("sources"),  json.at("sceneIndex"), json.at("placedScene"),
                      json.at("pictures"), json.at("ownTexts"),   json.at("outputs")};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // Made by another version, or cut short: the pack is made anew.
  }
}

void PackRecord::Save(const fs::path& path) const {
  const nlohmann::json json{{"sources", sources},   {"sceneIndex", sceneIndex}, {"placedScene", placedScene},
                            {"pictures", pictures}, {"ownTexts", ownTexts},     {"outputs", outputs}};
  UnsyncedDisk().Replace(path, json.dump());
}

bool PackRecord::OutputsUntouched() const {
  // A record without outputs proves nothing, and all_of would be true for it.
  return !outputs.empty() && std::ranges::all_of(outputs, [](const auto& output) {
    return StampOf(output.first) == output.second;
  });
}

void PackRecord::NoteOutputs(const std::vector<fs::path>& paths) {
  // The stamps are taken now, so the files must be finished before this is called.
  for (const fs::path& path : paths) outputs[path.string()] = StampOf(path);
}

}  // namespace brockwen::pack
