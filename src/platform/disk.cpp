/*
 * Reads whole files up to a size limit, and replaces files so that a reader finds either the old
 * bytes or the new. Replace goes through Open, Write, Sync and Rename in that order, and
 * RemoveLeftovers clears the ".new" files that an interrupted run leaves behind. Both reading and
 * replacing report failures as std::system_error with the path in the message.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace brockwen {
namespace {

class Descriptor final {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    // A failed open leaves -1 here, and there is nothing to close.
    if (number >= 0) close(number);
  }

  const int number;
};

[[noreturn]] void ThrowErrno(std::string_view doing, const std::filesystem::path& path) {
  // Taken before the message is built, since that may change errno.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", doing, path.string()));
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t limit) {
  // Without blocking, so that a pipe in the file's place cannot hold the program up.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.number < 0) {
    // ENOTDIR means that a parent in the path is a file, so this one cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    ThrowErrno("open", path);
  }
  struct stat status {};
  if (fstat(file.number, &status) != 0) ThrowErrno("look at", path);
  if (!S_ISREG(status.st_mode)) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            fmt::format("{} is no plain file", path.string()));
  }
  const auto tooLarge = [&] {
    return std::system_error(std::make_error_code(std::errc::file_too_large),
                             fmt::format("{} holds more than {} bytes", path.string(), limit));
  };
  if (static_cast<std::size_t>(status.st_size) > limit) throw tooLarge();
  std::string bytes;
  char block[1 << 16];
  while (const long count = read(file.number, block, sizeof block)) {
    if (count > 0) {
      bytes.append(block, count);
      // Checked again, because the file may have grown since fstat gave its size.
      if (bytes.size() > limit) throw tooLarge();
    } else if (errno != EINTR) {
      ThrowErrno("read", path);
    }
  }
  return bytes;
}

void RemoveLeftovers(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that is missing or cannot be opened gives no entries instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".new") && !entry.is_directory(error)) std::filesystem::remove(entry.path(), error);
  }
}

void Disk::Replace(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Named after the thread, so that two writers never share it.
  const std::filesystem::path beside = fmt::format("{}.{}.new", path.string(), gettid());
  try {
    const Descriptor file(Open(beside));
    if (file.number < 0) ThrowErrno("create", beside);
    while (!bytes.empty()) {
      const long count = Write(file.number, bytes);
      if (count >= 0) {
        // A write may take less than it was given: 4 of 10 bytes leaves 6 for the next round.
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        ThrowErrno("write", beside);
      }
    }
    // Must come before the rename, or a power cut could leave the final name on a file whose bytes
    // never reached the disk.
    if (Sync(file.number) != 0) ThrowErrno("sync", beside);
    // Both names lie in the same folder, as a rename cannot cross file systems.
    if (Rename(beside, path) != 0) ThrowErrno("replace", path);
  } catch (const std::system_error&) {
    // The exception already carries its error code, so unlink cannot disturb it. Until the rename
    // succeeds, the target keeps its old content.
    unlink(beside.c_str());
    throw;
  }
}

// Always a new file: a link or anything else planted under its name is refused, never followed.
int Disk::Open(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

long Disk::Write(int file, std::string_view bytes) { return write(file, bytes.data(), bytes.size()); }

int Disk::Sync(int file) { return fsync(file); }

int Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str());
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "brockwen-XXXXXX";
  // Fills in the X's within the string itself, so the path is taken from it afterwards.
  if (!mkdtemp(pattern.data())) ThrowErrno("create", pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path ProgramFolder() {
  // The link leads to the running program, whatever the working directory is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace brockwen
