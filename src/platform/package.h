#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/picture.h"

namespace brockwen {

struct PackageError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Named pictures, texts and sounds. Always held by a std::shared_ptr, for its pictures keep it open.
class Package : public std::enable_shared_from_this<Package> {
 public:
  // Entry name to bytes.
  using Entries = std::map<std::string, std::string>;

  // A game's package names its game and version there, as "<project name> <version>".
  static constexpr char LabelEntry[] = "label.txt";

  static std::string PictureEntry(const std::string& name) { return "pictures/" + name; }
  static std::string TextEntry(const std::string& name) { return "texts/" + name + ".txt"; }
  static std::string SoundEntry(const std::string& name) { return "sounds/" + name + ".wav"; }

  // How much of an archive is looked at as it is opened. Its directory is always measured against a budget,
  // before anything is unpacked; every entry is read once, to find damage, unless it was read before.
  enum class Check { EveryEntry, DirectoryOnly };

  // A zip archive, read in place. Both throw PackageError when it is cut short, damaged or too large.
  static std::shared_ptr<Package> OpenZipFile(const std::filesystem::path& path,
                                              Check check = Check::EveryEntry);
  static std::shared_ptr<Package> OpenZipBytes(std::string bytes);
  static std::shared_ptr<Package> Holding(Entries entries);

  virtual ~Package() = default;

  // No picture when the package has none of that name.
  Picture FindPicture(const std::string& name);
  std::optional<std::string> ReadText(const std::string& name) { return Read(TextEntry(name)); }

  virtual bool Has(const std::string& entry) = 0;
  virtual std::optional<std::string> Read(const std::string& entry) = 0;

 private:
  // Equal names give equal handles, which is what the picture cache goes by.
  std::map<std::string, std::weak_ptr<const Picture::Source>> pictures;
};

}  // namespace brockwen
