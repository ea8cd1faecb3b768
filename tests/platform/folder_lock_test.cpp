/*
 * Takes a lock in an inner scope, finds the same path refused and another path free meanwhile,
 * then takes the first path again once the scope has ended.
 */
#include "platform/desktop/folder_lock.h"

#include <gmock/gmock.h>

#include "platform/disk.h"

namespace brockwen {
namespace {

TEST(FolderLock, LetsOneCopyUseTheDataAtATime) {
  const TemporaryFolder data;
  {
    const FolderLock first(data.Path() / "brockwen");
    EXPECT_THROW(FolderLock(data.Path() / "brockwen"), AlreadyOpen);
    const FolderLock elsewhere(data.Path() / "other");
  }
  const FolderLock again(data.Path() / "brockwen");
}

}  // namespace
}  // namespace brockwen
