/*
 * Drives a save library, and the data folder and disk beneath it, inside a temporary folder. Saved
 * values wait in memory until a flush writes them as one JSON file for each save name. A library
 * opened afresh on the same folder can only know what reached the disk, which is how the tests
 * tell stored values from remembered ones. The rest covers values of the wrong type, damaged
 * files, names that lead elsewhere and files left beside a save.
 */
#include "platform/save_library.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace brockwen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Saves : public testing::Test {
 protected:
  SaveLibrary Reopened() { return SaveLibrary(folder.Path(), disk); }
  std::vector<std::string> Files() { return DataFolder(folder.Path(), disk).List(""); }

  TemporaryFolder folder;
  UnsyncedDisk disk;
  LogRecorder log;
};

TEST_F(Saves, AllThatAFrameSavesReachesTheDiskTogetherAsOneObject) {
  SaveLibrary saves = Reopened();
  EXPECT_EQ(saves.Load<int>("game", "count"), std::nullopt);
  saves.Flush();
  saves.Save("game", "count", -7);
  saves.Save("game", "items", std::vector{1, -1});
  saves.Save("game", "name", std::string("鍵"));
  // Neither the load of a missing key, nor the flush with nothing to write, nor the three saves
  // may have created a file.
  EXPECT_THAT(Files(), IsEmpty());

  saves.Flush();
  // The text is compared exactly: one compact object, with the name written as itself and not as
  // an escape.
  EXPECT_EQ(ReadFile(folder.Path() / "game.json"), R"({"count":-7,"items":[1,-1],"name":"鍵"})");
  EXPECT_EQ(Reopened().Load<std::vector<int>>("game", "items"), (std::vector{1, -1}));
}

TEST_F(Saves, AValueOfAnotherTypeIsAnError) {
  disk.Replace(folder.Path() / "game.json",
               R"({"yes": true, "half": 2.5, "huge": 4294967297, "mixed": [1, "a"]})");
  SaveLibrary saves = Reopened();
  // Each value would pass quietly under a loose conversion: true as 1, 2.5 as 2, and 4294967297,
  // which is 2^32 + 1, as 1 in 32 bits.
  for (const char* key : {"yes", "half", "huge", "mixed"}) {
    EXPECT_THROW(saves.Load<int>("game", key), SaveError) << key;
    EXPECT_THROW(saves.Load<std::vector<int>>("game", key), SaveError) << key;
  }
  // Optional elements turn a misfit inside the list into an empty place, so [1, "a"] loads as 1
  // and nothing. The value itself must still be a list, hence the error for `huge`.
  EXPECT_EQ(saves.Load<std::vector<std::optional<int>>>("game", "mixed"),
            (std::vector<std::optional<int>>{1, std::nullopt}));
  EXPECT_THROW(saves.Load<std::vector<std::optional<int>>>("game", "huge"), SaveError);
}

TEST_F(Saves, AFileThatCannotBeParsedIsSetAsideAndNeverOverwritten) {
  // The first text is cut short; the second is valid JSON but not an object. Both count as
  // damaged, and the second gets the next number so that it does not replace the first.
  for (const char* damaged : {R"({"count": 1)", "[1]"}) {
    disk.Replace(folder.Path() / "game.json", damaged);
    SaveLibrary saves = Reopened();
    EXPECT_FALSE(saves.KeyExists("game", "count"));
    saves.Save("game", "count", 2);
    saves.Flush();
  }
  EXPECT_THAT(log.Take(LogLevel::Error), SizeIs(2));
  EXPECT_EQ(ReadFile(folder.Path() / "game.json.damaged-1"), R"({"count": 1)");
  EXPECT_EQ(ReadFile(folder.Path() / "game.json.damaged-2"), "[1]");
  EXPECT_EQ(Reopened().Load<int>("game", "count"), 2);
}

TEST_F(Saves, NoNameLeadsOutOfItsFolder) {
  disk.Replace(folder.Path() / "outside", "kept");
  DataFolder data(folder.Path() / "data", disk);
  data.Write("inside", "");
  // One name climbs out with "..", the other is absolute, and joining an absolute path to a folder
  // with std::filesystem discards the folder. Reading finds nothing, deleting does nothing, and
  // writing throws.
  for (const std::string& name : {std::string("../outside"), (folder.Path() / "outside").string()}) {
    EXPECT_EQ(data.Read(name), std::nullopt);
    data.Delete(name);
    EXPECT_THROW(data.Write(name, "lost"), std::system_error);
    EXPECT_THROW(Reopened().Save(name, "key", 1), SaveError);
  }
  EXPECT_EQ(ReadFile(folder.Path() / "outside"), "kept");
  EXPECT_THAT(data.List(""), ElementsAre("inside"));
}

TEST_F(Saves, ALinkPlantedBesideASaveIsNeverFollowedAndLeftoversGoAtTheStart) {
  const std::filesystem::path save = folder.Path() / "game.json";
  const std::filesystem::path target = folder.Path() / "elsewhere";
  disk.Replace(target, "untouched");
  // The link takes the very name, save path plus thread id, under which the new content is first
  // written. Following it would overwrite the target.
  std::filesystem::create_symlink(target, fmt::format("{}.{}.new", save.string(), gettid()));
  EXPECT_THROW(disk.Replace(save, "{}"), std::system_error);
  EXPECT_EQ(ReadFile(target), "untouched");
  // The same call now succeeds, so the failed attempt must have left that name free.
  disk.Replace(save, "{}");
  EXPECT_EQ(ReadFile(save), "{}");

  disk.Replace(folder.Path() / "game.json.77.new", "cut short");
  Reopened();
  EXPECT_THAT(Files(), ElementsAre("elsewhere", "game.json"));
}

}  // namespace
}  // namespace brockwen
