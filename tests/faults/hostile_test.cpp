// Files in the data folder that someone has made to harm the program: each costs a logged error, and the
// player still gets into the game.

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>
#include <zip.h>

#include <chrono>
#include <thread>

#include "core/room_manager.h"
#include "faults/saved_progress.h"
#include "platform/handle.h"
#include "platform/package.h"
#include "platform/package_fetcher.h"
#include "platform/sdl/surface.h"
#include "replay/player.h"

namespace brockwen {
namespace {

namespace fs = std::filesystem;

// A thing to put where a save belongs; make gets the full path, whose parent folder already
// exists.
struct Plant {
  const char* what;
  void (*make)(const fs::path& path);
};

const Plant Plants[] = {
    {"a save nested too deep to write back",
     [](const fs::path& path) {
       // Brackets nested 100000 deep are valid JSON in a small file, so neither a syntax check nor
       // a size limit alone would stop it.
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
      // New for each pair, so that no plant meets what another left.
      TemporaryFolder data;
      fs::create_directories(data.Path() / "saves");
      plant.make(data.Path() / "saves" / file);
      Player player({.data = data.Path()});
      player.Enter("nessaby");
      player.Tap("start");
      EXPECT_EQ(RoomManager::Instance().GetCurrentRoom(), "Room01");
      // Exactly one: the bad file must be reported, and reported once only.
      EXPECT_THAT(player.log.Take(LogLevel::Error), testing::SizeIs(1));

      // The new game was saved, and is read again.
      player.Restart();
      player.Enter("nessaby");
      EXPECT_TRUE(player.CanTap("continue"));
      EXPECT_THAT(player.log.Take(LogLevel::Error), testing::IsEmpty());
    }
  }
}

// The steady clock is used because setting the system's time can't disturb it.
double SecondsFor(const std::function<void()>& doing) {
  const auto began = std::chrono::steady_clock::now();
  doing();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

TEST(Hostile, APackageThatUnpacksToGigabytesIsRefusedByItsDirectory) {
  const TemporaryFolder folder;
  // 30 MiB. The first bomb has 60 MiB in a single entry, the second nine entries of 30, 270 MiB
  // together, so both a limit per entry and one on the sum are put to the test.
  const std::string zeros(30 << 20, '\0');
  const struct {
    const char* what;
    Package::Entries entries;
  } bombs[] = {
      {"one huge entry", {{"pictures/Room01/plain", zeros + zeros}}},
      {"many large ones",
       [&] {
         Package::Entries many;
         for (int i = 0; i < 9; ++i) many[fmt::format("pictures/Room0{}/plain", i)] = zeros;
         return many;
       }()},
  };
  for (const auto& bomb : bombs) {
    const fs::path path = folder.Path() / "bomb.zip";
    {
      // libzip writes the archive only in zip_close, so the inner block must end before the file
      // is measured or opened. The entries must live until then, as the sources point into them.
      const Handle<zip_t, zip_close> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
      for (const auto& [name, bytes] : bomb.entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive.get(), zip_file_add(archive.get(), name.c_str(), source, 0),
                                 ZIP_CM_DEFLATE, 1);
      }
    }
    // Shows that the file itself is small, so its size on disk can't be the reason for the
    // refusal.
    ASSERT_LT(fs::file_size(path), 2u << 20) << bomb.what;
    // The time limit tells a refusal made up front from one that comes after unpacking.
    EXPECT_LT(SecondsFor([&] { EXPECT_THROW(Package::OpenZipFile(path), PackageError) << bomb.what; }), 0.5);
  }
}

TEST(Hostile, APictureThatClaimsAHugeSizeIsNeverDecoded) {
  const Surface small(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  std::string png = EncodePng(*small);
  // Proves that the picture decodes before it is changed, so that the null below means something.
  ASSERT_NE(Decode(png), nullptr);
  // In a PNG the signature, the chunk's length and its type take 16 bytes, then come width and
  // height, 4 bytes each with the high byte first: 0xea60 is 60000. The length 8 is given because
  // the string would otherwise end at its first zero.
  png.replace(16, 8, std::string("\x00\x00\xea\x60\x00\x00\xea\x60", 8));  // 60000 by 60000
  EXPECT_EQ(Decode(png), nullptr);
  // 20 bytes end after the width, before the height.
  EXPECT_EQ(Decode(std::string_view(png).substr(0, 20)), nullptr);
}

TEST(Hostile, ADownloadThatNeverEndsStopsAtItsLimit) {
  httplib::Server server;
  // Sends blocks of 64 KiB for as long as the other side takes them, so only the fetcher can end
  // the download.
  server.Get("/endless", [](const auto&, auto& response) {
    response.set_chunked_content_provider("application/zip", [](std::size_t, httplib::DataSink& sink) {
      const std::string block(1 << 16, 'z');
      return sink.write(block.data(), block.size());
    });
  });
  const std::string address =
      fmt::format("http://127.0.0.1:{}/endless", server.bind_to_any_port("127.0.0.1"));
  const std::jthread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  const TemporaryFolder cache;
  // 4 << 20 is 4194304, the number expected in the error below; 64 blocks reach it.
  PackageFetcher fetcher(
      "", cache.Path(), [] {}, 4 << 20);
  const auto request = fetcher.Fetch(address, "endless 1", 1, 60);
  while (!request->IsDone()) std::this_thread::yield();
  EXPECT_EQ(request->Outcome().result, FetchResult::DataProcessingError);
  EXPECT_THAT(request->Outcome().error, testing::HasSubstr("larger than 4194304 bytes"));
  // Nothing of the broken-off download may be kept as a package.
  EXPECT_TRUE(fs::is_empty(cache.Path()) || !fs::exists(cache.Path() / "packages"));
  // Ends listen_after_bind, which the listener's jthread waits for when it is destroyed.
  server.stop();
}

}  // namespace
}  // namespace brockwen
