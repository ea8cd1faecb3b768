/*
 * Turns compiled content into the entries of a package and writes them as a zip archive.
 * MakeEntries gives each picture and sound a cache file named by a digest of what it is made from,
 * makes the missing files in parallel, and then reads all of them back as entries. WriteZip takes
 * such entries and stores them in the order of their map.
 */
#include "pack/package_writer.h"

#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <future>
#include <thread>

#include "pack/sound_recipe.h"
#include "platform/digest.h"
#include "platform/disk.h"
#include "platform/handle.h"
#include "platform/stored_picture.h"

namespace brockwen::pack {
namespace {

namespace fs = std::filesystem;

using Job = std::function<void()>;

void RunOnAllCores(const std::vector<Job>& jobs, const std::string& title) {
  const bool terminal = isatty(STDOUT_FILENO);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one worker, so no job runs twice and a quick worker
    // simply takes more of them.
    for (std::size_t index = 0; (index = next++) < jobs.size();) {
      if (terminal) fmt::print("{}: {}/{}\r", title, index + 1, jobs.size());
      std::fflush(stdout);
      jobs[index]();
    }
  };
  // There are never more workers than jobs: 8 cores and 3 jobs make 3. The lower bound of 1 covers
  // an unknown number of cores, which is reported as 0.
  std::vector<std::future<void>> workers(
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jobs.size(), 1)));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // This passes on an exception thrown by a job. The futures still wait for their threads when
  // they are destroyed, so no worker outlives the jobs it refers to.
  for (auto& worker : workers) worker.get();
}

// The first picture with some content keeps its bytes, and each later one is replaced by a
// reference to that first name. A reference therefore never leads to another reference.
void StoreTwinsOnce(const Pictures& pictures, Package::Entries& entries) {
  std::map<std::string, std::string> names;  // By content.
  for (const auto& [name, look] : pictures) {
    std::string& content = entries.at(Package::PictureEntry(name));
    if (const auto [twin, fresh] = names.emplace(content, name); !fresh)
      content = StoredPicture{twin->second}.ToBytes();
  }
}

}  // namespace

Package::Entries MakeEntries(const Compiled& compiled, const fs::path& cacheFolder, const std::string& title,
                             const std::string& drawing) {
  std::map<std::string, fs::path> files;  // By entry.
  std::set<fs::path> needed;
  std::vector<Job> jobs;
  const auto add = [&](const std::string& entry, const std::string& key, std::function<std::string()> make) {
    const fs::path file = files[entry] = cacheFolder / Digest(drawing + key);
    // Entries with the same key share one cache file, and the set lets only the first of them add
    // a job, so two threads never write the same file.
    if (needed.insert(file).second && !fs::exists(file)) {
      jobs.push_back([file, make] { UnsyncedDisk().Replace(file, make()); });
    }
  };
  for (const auto& [name, look] : compiled.pictures) {
    add(Package::PictureEntry(name), look.Key(), [&look] { return look.Render(); });
  }
  for (const auto& [name, recipe] : compiled.soundRecipes) {
    add(Package::SoundEntry(name), Digest(ReadSource(recipe)), [&recipe] { return MakeSound(recipe); });
  }
  RunOnAllCores(jobs, title);
  // Whatever this run did not ask for goes, so a cache folder must belong to one name alone.
  for (const fs::path& file : FilesIn(cacheFolder, "")) {
    if (!needed.contains(file)) fs::remove(file);
  }

  Package::Entries entries;
  std::size_t bytes = 0;
  for (const auto& [entry, file] : files) entries[entry] = ReadSource(file);
  StoreTwinsOnce(compiled.pictures, entries);
  for (const auto& [entry, content] : entries) bytes += content.size();
  for (const auto& [name, text] : compiled.texts) entries[Package::TextEntry(name)] = text;
  fmt::print("{}: {} pictures and sounds, {} made anew, {:.1f} MB\n", title, files.size(), jobs.size(),
             bytes / 1e6);
  return entries;
}

void WriteZip(const Package::Entries& entries, const fs::path& path) {
  // The same content gives the same archive.
  constexpr std::time_t FixedTime = 1'700'000'000;
  fs::create_directories(path.parent_path());
  Handle<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
  if (!archive) throw std::runtime_error(path.string() + " cannot be created");
  const auto fail = [&] {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), zip_strerror(archive.get())));
  };

  for (const auto& [name, bytes] : entries) {
    // The buffer is not copied and is read only when the archive is closed, so the entries must
    // stay alive until then.
    Handle<zip_source_t, zip_source_free> source(
        zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0));
    const zip_int64_t index =
        source ? zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) fail();
    static_cast<void>(source.release());  // The archive owns it now.
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), index, FixedTime, 0);
  }
  // A failed close leaves the archive open, and the handle then discards it.
  if (zip_close(archive.get()) != 0) fail();
  static_cast<void>(archive.release());  // Closing has freed it.
}

}  // namespace brockwen::pack
