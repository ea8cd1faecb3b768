/*
 * Holds an exclusive flock through a descriptor that stays open for the object's life.
 */
#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brockwen {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "open.lock";
  file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
  // Fails at once instead of waiting for the other copy to end.
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, as close may change errno. The destructor does not run when the constructor
    // throws, hence the close here.
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) throw AlreadyOpen("Brockwen is open already, in another window.");
    throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
  }
}

FolderLock::~FolderLock() { close(file); }

}  // namespace brockwen
