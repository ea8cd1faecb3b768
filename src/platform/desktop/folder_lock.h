#pragma once

#include <filesystem>
#include <stdexcept>

namespace brockwen {

struct AlreadyOpen final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Held for as long as the program runs, so that a second copy on the same data, which would write back what
// it read at its start over the first one's progress, ends instead. The system lets it go with the process.
class FolderLock final {
 public:
  // Throws AlreadyOpen when another holds it, and std::system_error when the folder cannot be used.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file;
};

}  // namespace brockwen
