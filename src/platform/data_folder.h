#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace brockwen {

// Whether the name can only mean a file directly in a folder.
bool IsPlainFileName(std::string_view name);

// The files that lie directly in the application's data folder. A name that is not plain names no file,
// so nothing outside the folder can be reached through it. Failures throw std::system_error.
class DataFolder final {
 public:
  DataFolder(std::filesystem::path path, Disk& disk) : path(std::move(path)), disk(disk) {
    RemoveLeftovers(this->path);
  }

  // The files whose name contains the text, sorted.
  std::vector<std::string> List(std::string_view containing) const;
  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes);
  // A file that is not there is no failure.
  void Delete(std::string_view name);

 private:
  std::filesystem::path path;
  Disk& disk;
};

}  // namespace brockwen
