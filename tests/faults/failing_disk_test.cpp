/*
 * Makes one step of writing a save fail as on a full disk, and checks that the last good save
 * stays whole while play goes on. The player is lent the disk from the start, but it is armed only
 * after the first item is saved. Each step is tried failing once and failing for good.
 */
#include <cerrno>

#include "faults/saved_progress.h"
#include "platform/data_folder.h"
#include "replay/script.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

using testing::ElementsAre;

enum class Step { Open, Write, Sync, Rename };

class FailingDisk final : public Disk {
 public:
  Step step = Step::Open;
  int failuresLeft = 0;

 private:
  bool Fails(Step now) {
    // Other steps return before the count is touched, so only the armed step uses up a failure.
    if (now != step || failuresLeft == 0) return false;
    --failuresLeft;
    errno = ENOSPC;
    return true;
  }

  int Open(const std::filesystem::path& path) override { return Fails(Step::Open) ? -1 : Disk::Open(path); }
  // As a filling disk does, it takes a part before it refuses.
  long Write(int file, std::string_view bytes) override {
    // Only a call offering fewer than 100 bytes can fail. If 250 are offered and the rest is
    // offered again each time, 250 and 151 get through and 52 is refused.
    return bytes.size() < 100 && Fails(Step::Write) ? -1 : Disk::Write(file, bytes.substr(0, 99));
  }
  int Sync(int) override { return Fails(Step::Sync) ? -1 : 0; }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Fails(Step::Rename) ? -1 : Disk::Rename(from, to);
  }
};

TEST(FailingDisk, LeavesTheOldSaveWholeAndPlayGoesOn) {
  const TestGame game(R"(
Room01:
  art: grid.svg
  children:
    key: {over: spot-1, ItemGotButton: key}
    saw: {over: spot-2, ItemGotButton: saw}
    gem: {over: spot-3, ItemGotButton: gem}
)");
  for (const Step step : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    for (const bool forGood : {false, true}) {
      SCOPED_TRACE(fmt::format("step {}, for good: {}", static_cast<int>(step), forGood));
      FailingDisk disk;
      Player::Setup setup = game.Setup();
      setup.disk = &disk;
      Player player(setup);
      const auto saves = player.DataFolders().data / "saves";
      RunScript(player, "enter ruvenna\ntap start\ntap key");

      disk.step = step;
      // One failure is used up by the saw's save; 1000 outlast the test.
      disk.failuresLeft = forGood ? 1000 : 1;
      player.Tap("saw");
      EXPECT_THAT(player.log.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("No space left")));
      // Only the key is on disk, though the saw is already in the bar.
      EXPECT_EQ(ExpectSoundSave(saves / "ruvenna.json"), 1);
      player.Tap("gem");
      EXPECT_EQ(player.log.Take(LogLevel::Error).size(), forGood ? 1u : 0u);
      EXPECT_EQ(ExpectSoundSave(saves / "ruvenna.json"), forGood ? 1 : 3) << "the next save makes up for it";
      EXPECT_THAT(player.Bar(), ElementsAre("key", "saw", "gem"));
      // A failed save must not leave its .new file behind.
      EXPECT_THAT(DataFolder(saves, disk).List(".new"), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace brockwen
