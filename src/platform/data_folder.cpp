/*
 * Works on files by bare name within one folder. List, Read and Delete have names checked through
 * Exists; Write checks for itself, since its file need not exist yet.
 */
#include "platform/data_folder.h"

#include <algorithm>

namespace brockwen {

bool IsPlainFileName(std::string_view name) {
  // The length is given because the zero byte would otherwise end the text and drop out of the
  // set.
  constexpr std::string_view Separators("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(Separators) == name.npos;
}

std::vector<std::string> DataFolder::List(std::string_view containing) const {
  std::vector<std::string> names;
  // A folder not made yet gives an empty list, where the iterator would throw.
  if (!std::filesystem::is_directory(path)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    std::string name = entry.path().filename();
    if (name.find(containing) != name.npos && Exists(name)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  // With an error code, a file whose status cannot be had counts as absent.
  return IsPlainFileName(name) && std::filesystem::is_regular_file(path / name, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  return Exists(name) ? ReadFile(path / name) : std::nullopt;
}

void DataFolder::Write(std::string_view name, std::string_view bytes) {
  if (!IsPlainFileName(name)) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), std::string(name));
  }
  disk.Replace(path / name, bytes);
}

void DataFolder::Delete(std::string_view name) {
  if (Exists(name)) std::filesystem::remove(path / name);
}

}  // namespace brockwen
