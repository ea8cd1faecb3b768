#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace brockwen {

class Package;

enum class FetchResult { Success, ConnectionError, ProtocolError, DataProcessingError, Timeout };

std::string_view NameOf(FetchResult result);

struct FetchOutcome {
  FetchResult result = FetchResult::Success;
  std::string error;
  std::shared_ptr<Package> package;
};

// A package on its way. Destroying the request cancels it.
class PackageRequest final {
 public:
  bool IsDone() const { return done; }
  // Only once it is done.
  const FetchOutcome& Outcome() const { return outcome; }

 private:
  friend class PackageFetcher;

  FetchOutcome outcome;
  std::atomic<bool> done = false;
  std::jthread worker;
};

class PackageFetcher final {
 public:
  // Well above the largest game's package. A download that grows past it ends as a failure.
  static constexpr std::size_t LargestPackage = 256 << 20;

  // `wake` is called, from another thread, when a request is done.
  PackageFetcher(std::filesystem::path programFolder, std::filesystem::path cacheFolder,
                 std::function<void()> wake, std::size_t largestPackage = LargestPackage);

  // An http(s) address is fetched, through a cache keyed by address and version. Any other is a path from the
  // program's folder, read in place and never cached. Either is opened in the background, and a file's
  // entries are read through once for damage, the first time that it is opened.
  // A package that does not name itself `label` is refused, and never cached: a server may answer with
  // another game's package, or a stale one.
  std::unique_ptr<PackageRequest> Fetch(const std::string& address, const std::string& label,
                                        std::uint32_t version, double timeoutSeconds);

  // Removes every downloaded package; false when that failed.
  bool ClearCache();

  bool IsBusy() const { return running > 0; }

 private:
  static std::string Stamp(const std::filesystem::path& path);
  std::shared_ptr<Package> OpenChecked(const std::filesystem::path& path, const std::string& label);
  std::shared_ptr<Package> OpenCached(const std::filesystem::path& path, const std::string& label);
  FetchOutcome Download(const std::string& address, const std::string& label,
                        const std::filesystem::path& cached, double timeoutSeconds, std::stop_token stop);
  FetchOutcome OpenLocal(const std::filesystem::path& path, const std::string& label);

  std::filesystem::path programFolder;
  std::filesystem::path cacheFolder;
  std::function<void()> wake;
  std::size_t largestPackage;
  std::atomic<int> running = 0;
  std::mutex mutex;
  std::set<std::string> checked;  // The stamps of files that have been read whole.
};

}  // namespace brockwen
