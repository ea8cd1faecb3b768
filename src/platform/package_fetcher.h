#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
  // `wake` is called, from another thread, when a request is done.
  PackageFetcher(std::filesystem::path programFolder, std::filesystem::path cacheFolder,
                 std::function<void()> wake);

  // An http(s) address is fetched in the background, through a cache keyed by address and version. Any other
  // is a path from the program's folder, read in place and never cached.
  std::unique_ptr<PackageRequest> Fetch(const std::string& address, std::uint32_t version,
                                        double timeoutSeconds);

  // Removes every downloaded package; false when that failed.
  bool ClearCache();

  bool IsBusy() const { return running > 0; }

 private:
  std::filesystem::path programFolder;
  std::filesystem::path cacheFolder;
  std::function<void()> wake;
  std::atomic<int> running = 0;
};

}  // namespace brockwen
