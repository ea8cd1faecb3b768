#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brockwen {

class Disk;

// A file that cannot be read, or a value of another type than the one asked for.
struct SaveError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Typed values under keys, in files that are each one JSON object. T is bool, int, std::string, or a
// std::vector of int or std::string. A std::vector of std::optional of those loads a list whole, with nullopt
// for each element of another type.
class SaveLibrary final {
 public:
  SaveLibrary(std::filesystem::path folder, Disk& disk);
  ~SaveLibrary();

  template <class T>
  std::optional<T> Load(const std::string& fileName, const std::string& key);
  template <class T>
  void Save(const std::string& fileName, const std::string& key, const T& value);
  bool KeyExists(const std::string& fileName, const std::string& key);

  // Writes each file that was saved to, in one piece. One that fails is logged and goes with the next save.
  void Flush();

 private:
  struct File;

  File& Open(const std::string& fileName);

  std::filesystem::path folder;
  Disk& disk;
  std::map<std::string, std::unique_ptr<File>> files;
  bool savedSinceFlush = false;
};

}  // namespace brockwen
