// Files in the data folder that someone has made to harm the program: each costs a logged error, and the
// player still gets into the game.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/room_manager.h"
#include "faults/saved_progress.h"
#include "replay/player.h"

namespace brockwen {
namespace {

namespace fs = std::filesystem;

struct Plant {
  const char* what;
  void (*make)(const fs::path& path);
};

const Plant Plants[] = {
    {"a save nested too deep to write back",
     [](const fs::path& path) {
       UnsyncedDisk().Replace(
           path, "{\"item_status\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
     }},
    {"a save of many megabytes",
     [](const fs::path& path) { UnsyncedDisk().Replace(path, std::string(8 << 20, ' ')); }},
    {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
    {"a link to itself", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
};

TEST(Hostile, SavesAreBoundedAndNeverKeepThePlayerOut) {
  for (const char* file : {"nessaby.json", "selected_language.json"}) {
    for (const Plant& plant : Plants) {
      SCOPED_TRACE(fmt::format("{} as {}", plant.what, file));
      TemporaryFolder data;
      fs::create_directories(data.Path() / "saves");
      plant.make(data.Path() / "saves" / file);
      Player player({.data = data.Path()});
      player.Enter("nessaby");
      player.Tap("start");
      EXPECT_EQ(RoomManager::Instance().GetCurrentRoom(), "Room01");
      EXPECT_THAT(player.log.Take(LogLevel::Error), testing::SizeIs(1));

      // The new game was saved, and is read again.
      player.Restart();
      player.Enter("nessaby");
      EXPECT_TRUE(player.CanTap("continue"));
      EXPECT_THAT(player.log.Take(LogLevel::Error), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace brockwen
