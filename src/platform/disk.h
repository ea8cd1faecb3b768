#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brockwen {

// The whole file, or nothing when there is none. Throws std::system_error when it cannot be read, with
// errc::invalid_argument when it is no plain file (a folder, a pipe, a device, or a link to one) and with
// errc::file_too_large when it holds more than `limit` bytes; neither ever blocks or fills the memory.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t limit = 64 << 20);

// Writes whole files so that a crash or a full disk leaves the old one or the new one, never a mixture.
class Disk {
 public:
  virtual ~Disk() = default;

  // Makes the folder if need be. Throws std::system_error.
  void Replace(const std::filesystem::path& path, std::string_view bytes);

 protected:
  // The steps, each answering as its system call does.
  virtual int Open(const std::filesystem::path& path);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

// Removes what writes that were cut short left beside the folder's files. For the start, before anything
// writes.
void RemoveLeftovers(const std::filesystem::path& folder);

// For files that need not outlast a power cut.
class UnsyncedDisk final : public Disk {
  int Sync(int) override { return 0; }
};

// A fresh folder that is removed with all that it holds.
class TemporaryFolder final {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace brockwen
