// Files that have been cut or altered at random cost a logged error or the error dialog, and nothing more.

#include <gmock/gmock.h>
#include <httplib.h>
#include <zip.h>

#include <random>
#include <thread>

#include "pack/package_writer.h"
#include "platform/handle.h"
#include "replay/script.h"

namespace brockwen {
namespace {

namespace fs = std::filesystem;

// Bounds such as Rounds / 2 in the tests follow this number, so raising it keeps their
// proportions.
constexpr int Rounds = 20;

class Damage : public testing::Test {
 protected:
  // A program of its own, whose package of Nessaby may be changed, and data in which Pindrel has been begun.
  Damage() {
    fs::create_symlink(ProgramFolder() / "data", program.Path() / "data");
    // From here on packages/nessaby is a file of this fixture's own, while data is only a link
    // into the real program folder and must not be written through.
    Write(packagePath, package);
    Player player({.data = data.Path()});
    RunScript(player, "enter pindrel\ntap start\ntap camera");
    RunScript(player, "restart\nenter nessaby\ntap start\ntap camera\nwait 1\ntap camera");
    // Taken only after both scripts have run, since it is the state that TearDown compares with.
    others = OthersFiles();
  }

  // Compares whole maps, so a changed byte, a missing file and a new one whose name begins with
  // pindrel all fail.
  void TearDown() override { EXPECT_EQ(OthersFiles(), others) << "another game's progress was touched"; }

  static void Write(const fs::path& path, const std::string& bytes) { UnsyncedDisk().Replace(path, bytes); }

  // Cuts the end off, overwrites bytes, erases up to 19 at a time, or puts a scrap in place of a 0
  // or 1. The result can equal the input, as when the cut falls at the very end, so callers must
  // allow for harmless damage.
  std::string Damaged(std::string bytes) {
    // Besides noise, what still parses and what breaks a table.
    const std::string scraps[] = {"-1", "7", "99999999999", "\"\"", "null", "[", ",", "\n", "\t", "\xe3\x81"};
    // The end itself counts as a position, which replace and erase accept; one further would
    // throw. The size is read anew at each call because the edits change it.
    const auto anywhere = [&] { return random() % (bytes.size() + 1); };
    const int kind = random() % 4;
    if (kind == 0) return bytes.substr(0, anywhere());
    for (int count = 1 + random() % 4; count > 0; --count) {
      if (kind == 1) bytes.replace(anywhere(), 1, 1, static_cast<char>(random()));
      if (kind == 2) bytes.erase(anywhere(), random() % 20);
      // With no 0 or 1 ahead the search gives npos, which min turns into the end, so the scrap is
      // appended. In "a1b0" a search from 2 finds 3, and the scrap null makes "a1bnull".
      if (kind == 3)
        bytes.replace(std::min(bytes.find_first_of("01", anywhere()), bytes.size()), 1,
                      scraps[random() % std::size(scraps)]);
    }
    return bytes;
  }

  // Through all that reads a file, and back to the menu. Returns whether the game opened.
  bool Play() {
    Player player({.data = data.Path(), .program = program.Path()});
    player.Tap(player.FindCell("nessaby"));
    // Still in the menu's scene after the tap means that the game was refused, and a dialog is
    // there to close.
    if (player.Program().SceneIndex() == 0) {
      player.Tap("close");
      return false;
    }
    for (const char* control : {"continue", "slot1", "slot1", "closeItem", "right", "album", "photo1", "back",
                                "close", "hint", "watch"}) {
      // A damaged save may offer no continue or no item, so a control that can't be tapped is
      // passed over.
      if (player.CanTap(control)) player.Tap(control);
      if (random() % 4 == 0) player.Screenshot();
    }
    player.Wait(4);
    // Unlike the controls above, these are tapped without asking first, and the scene index then
    // shows whether they led out.
    for (const char* control : {"closeAd", "close", "home", "closeAd", "menu"}) player.Tap(control);
    EXPECT_EQ(player.Program().SceneIndex(), 0);
    return true;
  }

  std::map<std::string, std::string> OthersFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
      if (entry.path().filename().string().starts_with("pindrel")) files[entry.path()] = *ReadFile(entry);
    }
    return files;
  }

  static Package::Entries EntriesOf(const fs::path& path) {
    // Opened only to list the names; zip_discard lets go of the archive without writing anything.
    const Handle<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    const auto opened = Package::OpenZipFile(path);
    Package::Entries entries;
    // zip_get_name gives null past the last index, which ends the loop.
    for (int i = 0; const char* name = zip_get_name(archive.get(), i, 0); ++i)
      entries[name] = *opened->Read(name);
    return entries;
  }

  // Damage may go unnoticed only where it does no harm, as in an entry's date.
  void ExpectWhole(Package& opened) const {
    // EXPECT_TRUE keeps the raw bytes out of a failure's message, which names the entry instead.
    for (const auto& [name, bytes] : sound) EXPECT_TRUE(opened.Read(name) == bytes) << name;
  }

  // Default seeded, and new for each test, so a failing round comes again on the next run. One
  // more or one fewer call changes all the rounds after it.
  std::mt19937 random;
  TemporaryFolder program;
  TemporaryFolder data;
  // Needs program, so it must stay declared below it.
  const fs::path packagePath = program.Path() / "packages/nessaby";
  const std::string package = *ReadFile(ProgramFolder() / "packages/nessaby");
  const Package::Entries sound = EntriesOf(ProgramFolder() / "packages/nessaby");
  std::map<std::string, std::string> others;
};

TEST_F(Damage, ToSavesAndScreenshotsNeverKeepsThePlayerOut) {
  Write(data.Path() / "saves/Brockwen.json", R"({"Nessaby": 1, "Ruvenna": "yes", "Vossel": true})");
  Write(data.Path() / "saves/escape_game_sound.json", R"({"sound_setting": 0})");
  std::map<fs::path, std::string> originals;
  for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
    // Pindrel's files are left out: they are never damaged here, and TearDown expects them
    // unchanged.
    if (entry.is_regular_file() && !others.contains(entry.path())) originals[entry] = *ReadFile(entry);
  }
  // Stops the test if the set of files differs, since the rounds would then damage something other
  // than intended.
  ASSERT_EQ(originals.size(), 7u);
  for (int round = 0; round < 2 * Rounds; ++round) {
    // Files spared this time are written back whole, so damage to them doesn't pile up from round
    // to round.
    for (const auto& [path, bytes] : originals) Write(path, random() % 2 ? Damaged(bytes) : bytes);
    EXPECT_TRUE(Play()) << "round " << round;
  }
}

TEST_F(Damage, ToAPackageEndsInTheErrorDialog) {
  int refused = 0;
  for (int round = 0; round < Rounds; ++round) {
    Write(packagePath, Damaged(package));
    if (Play()) {
      ExpectWhole(*Package::OpenZipFile(packagePath));
    } else {
      ++refused;
    }
  }
  // At least 11 of the 20 must be refused, or the damage was too mild to show anything.
  EXPECT_GT(refused, Rounds / 2);
}

TEST_F(Damage, ToTextsAndPicturesInsideASoundArchiveLeavesTheGameOpen) {
  for (int round = 0; round < Rounds; ++round) {
    Package::Entries entries = sound;
    for (auto& [name, bytes] : entries) {
      if (name == Package::LabelEntry) continue;  // Without its own name, it is no package of this game.
      // Texts are damaged every round, other entries about every second time.
      if (name.starts_with("texts/") || random() % 2) bytes = Damaged(bytes);
    }
    // And one that lies on itself.
    entries[Package::PictureEntry("Room02/plain")] = "over 0 0 Room02/plain\n";
    // Packing anew gives the damaged entries matching checksums, so the damage gets past the
    // archive and reaches what reads the entries.
    pack::WriteZip(entries, packagePath);
    EXPECT_TRUE(Play()) << "round " << round;
  }
}

TEST_F(Damage, ToACachedPackageHasItFetchedAgain) {
  httplib::Server server;
  server.Get("/nessaby",
             [&](const auto&, auto& response) { response.set_content(package, "application/zip"); });
  // The port is known only once bound, so binding comes before the address is made and before the
  // listener starts.
  const std::string address =
      fmt::format("http://127.0.0.1:{}/nessaby", server.bind_to_any_port("127.0.0.1"));
  const std::jthread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  LogRecorder log;
  // Kept through all rounds: the first fetch finds it empty, each later one finds what the round
  // before damaged.
  const TemporaryFolder cache;
  PackageFetcher fetcher("", cache.Path(), [] {});
  for (int round = 0; round < Rounds; ++round) {
    const auto request = fetcher.Fetch(address, "nessaby 103", 103, 60);
    while (!request->IsDone()) std::this_thread::yield();
    EXPECT_EQ(request->Outcome().result, FetchResult::Success);
    if (request->Outcome().package) ExpectWhole(*request->Outcome().package);
    // The paths are gathered first because replacing files while walking their folder could upset
    // the walk.
    const std::vector<fs::path> paths(fs::recursive_directory_iterator(cache.Path()), {});
    for (const fs::path& path : paths) {
      if (is_regular_file(path)) Write(path, Damaged(package));
    }
  }
  // The last round's damage is never fetched over, so at most 19 fetches can meet any, and more
  // than 10 warnings are wanted.
  EXPECT_GT(std::ssize(log.Take(LogLevel::Warning)), Rounds / 2);
  // Without this the listener would never return, and its jthread would wait for it forever on
  // leaving the test.
  server.stop();
}

}  // namespace
}  // namespace brockwen
