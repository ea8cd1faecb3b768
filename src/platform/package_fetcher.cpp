/*
 * Fetches packages on background threads, from the web through a disk cache or from the program's
 * folder, and hands each result over in its request. For a web address the worker tries the cached
 * file, then downloads into memory, checks the archive and its label, stores it and reopens it
 * from disk. Failures of the transfer or the package become a FetchResult with a text, while
 * failing to store a good package is just logged. The mutex guards the stamps of files already
 * read through, which spare them a second full check.
 */
#include "platform/package_fetcher.h"

#include <curl/curl.h>

#include "platform/device.h"
#include "platform/digest.h"
#include "platform/disk.h"
#include "platform/handle.h"
#include "platform/log.h"
#include "platform/package.h"

namespace brockwen {
namespace {

namespace fs = std::filesystem;

// Whatever is not listed counts as a connection error, which includes a transfer that was
// cancelled.
FetchResult Classify(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return FetchResult::Timeout;
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
      return FetchResult::ProtocolError;
    case CURLE_PARTIAL_FILE:
      return FetchResult::DataProcessingError;
    default:
      return FetchResult::ConnectionError;
  }
}

struct Body {
  std::string bytes;
  std::size_t limit;
  bool tooLarge = false;
};

// Refusing the bytes ends the transfer.
std::size_t Append(char* data, std::size_t, std::size_t count, void* into) {
  // libcurl passes 1 as the size of an element, so count is in bytes. With a limit of 100 and 90
  // bytes held, 20 more are refused whole. The flag records why, for libcurl itself reports just a
  // failed write.
  Body& body = *static_cast<Body*>(into);
  if (body.bytes.size() + count > body.limit) {
    body.tooLarge = true;
    return 0;
  }
  body.bytes.append(data, count);
  return count;
}

// An answer other than 0 makes libcurl abort. It asks from time to time during the transfer, so
// cancelling may take a moment.
int Cancelled(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

// On success the bytes are in the body and the outcome still has no package; Download adds it.
FetchOutcome Transfer(const std::string& address, double timeoutSeconds, std::stop_token stop, Body& body) {
  const Handle<CURL, curl_easy_cleanup> curl(curl_easy_init());
  if (!curl) return {FetchResult::ConnectionError, "no transfer could be started", nullptr};
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects have a list of their own, so both are set to keep the whole chain to http and https.
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  // Makes a status of 400 or above a failure; otherwise the server's error page would be taken for
  // the package.
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  // Keeps libcurl from using signals for its timeouts, which does not suit a worker thread.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // Covers the whole transfer, not just connecting: 2.5 seconds become 2500. libcurl takes 0 as no
  // limit.
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, Cancelled);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &stop);

  // Ends the transfer early when the server announces too large a size. Append catches the answers
  // that announce none.
  curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.limit));

  const CURLcode code = curl_easy_perform(curl.get());
  if (code == CURLE_OK) return {};
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return {FetchResult::DataProcessingError, fmt::format("the answer is larger than {} bytes", body.limit),
            nullptr};
  }
  // The buffer stays empty when libcurl has no details, and the general text for the code is used
  // instead.
  return {Classify(code), *error ? error : curl_easy_strerror(code), nullptr};
}

void CheckLabel(Package& package, const std::string& label) {
  const auto found = package.Read(Package::LabelEntry);
  // A missing label differs from every string, even an empty one. The comparison is exact, so a
  // line break at the end of the entry would count as a mismatch.
  if (found != label) {
    throw PackageError(
        fmt::format("the package says that it is \"{}\", not \"{}\"", found.value_or(""), label));
  }
}

}  // namespace

// What identifies a file's bytes well enough to read them once: a changed file has another size or time.
std::string PackageFetcher::Stamp(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  const auto time = fs::last_write_time(path, error);
  return error ? "" : fmt::format("{}:{}:{}", path.string(), size, time.time_since_epoch().count());
}

std::shared_ptr<Package> PackageFetcher::OpenChecked(const fs::path& path, const std::string& label) {
  // Taken before the file is opened: if the file is replaced meanwhile, what gets remembered is
  // the old stamp, and the new file is still read through next time.
  const std::string stamp = Stamp(path);
  bool known;
  {
    // Held just for the lookup, so that slow reading does not hold up other requests. Two of them
    // may check the same file at once, which costs time but adds the same stamp.
    const std::scoped_lock lock(mutex);
    known = !stamp.empty() && checked.contains(stamp);
  }
  auto package =
      Package::OpenZipFile(path, known ? Package::Check::DirectoryOnly : Package::Check::EveryEntry);
  CheckLabel(*package, label);
  const std::scoped_lock lock(mutex);
  // Reached only if neither opening nor the label check threw, so a refused file is not
  // remembered.
  if (!stamp.empty()) checked.insert(stamp);
  return package;
}

// Null means that a download is needed, whether the file is absent or was found unusable and
// removed.
std::shared_ptr<Package> PackageFetcher::OpenCached(const fs::path& path, const std::string& label) {
  std::error_code ignored;
  if (!fs::exists(path, ignored)) return nullptr;
  try {
    return OpenChecked(path, label);
  } catch (const PackageError& error) {
    LogWarning("The cached package {} is thrown away: {}", path.string(), error.what());
    fs::remove(path, ignored);
    return nullptr;
  }
}

// `cached` lies in a folder that holds nothing but versions of this address.
FetchOutcome PackageFetcher::Download(const std::string& address, const std::string& label,
                                      const fs::path& cached, double timeoutSeconds, std::stop_token stop) {
  FetchOutcome outcome;
  if ((outcome.package = OpenCached(cached, label))) return outcome;

  Body body{.bytes = {}, .limit = largestPackage};
  outcome = Transfer(address, timeoutSeconds, stop, body);
  if (outcome.result != FetchResult::Success) return outcome;
  try {
    // Works on a copy, because the bytes are still to be written to disk.
    outcome.package = Package::OpenZipBytes(body.bytes);
    CheckLabel(*outcome.package, label);
    // Comes after the checks, so a bad answer leaves an older version in place. Replace makes the
    // folder again.
    fs::remove_all(cached.parent_path());
    Disk().Replace(cached, body.bytes);
    // Swaps the copy in memory for the file, and records its stamp for the next start of the same
    // package. If that yields null, the copy in memory is returned.
    if (auto onDisk = OpenCached(cached, label)) outcome.package = std::move(onDisk);
  } catch (const PackageError& error) {
    return {FetchResult::DataProcessingError, error.what(), nullptr};
  } catch (const std::system_error& error) {
    // The outcome already holds the checked package, so the fetch still succeeds.
    LogWarning("The package is not cached: {}", error.what());
  }
  return outcome;
}

// Unlike a cached file, a damaged or wrongly labelled one is left where it is, as it cannot be
// fetched anew.
FetchOutcome PackageFetcher::OpenLocal(const fs::path& path, const std::string& label) {
  if (std::error_code ignored; !fs::is_regular_file(path, ignored)) {
    return {FetchResult::ConnectionError, "no such file", nullptr};
  }
  try {
    return {FetchResult::Success, "", OpenChecked(path, label)};
  } catch (const PackageError& error) {
    return {FetchResult::DataProcessingError, error.what(), nullptr};
  }
}

std::string_view NameOf(FetchResult result) {
  // The order must follow FetchResult, whose value is the index.
  constexpr std::string_view Names[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError",
                                        "Timeout"};
  return Names[static_cast<int>(result)];
}

PackageFetcher::PackageFetcher(fs::path programFolder, fs::path cacheFolder, std::function<void()> wake,
                               std::size_t largestPackage)
    : programFolder(std::move(programFolder)),
      cacheFolder(std::move(cacheFolder) / "packages"),
      wake(std::move(wake)),
      largestPackage(largestPackage) {}

std::unique_ptr<PackageRequest> PackageFetcher::Fetch(const std::string& address, const std::string& label,
                                                      std::uint32_t version, double timeoutSeconds) {
  // The worker is the request's last member and so is destroyed first: it is asked to stop and
  // then joined while the outcome still exists. A local read does not look at the stop token, so
  // destroying its request waits for the read to end.
  auto request = std::make_unique<PackageRequest>();
  // Counted before the thread starts, so IsBusy is already true when Fetch returns.
  ++running;
  const bool web = IsWebAddress(address);
  // Version 7 of an address is kept as 7.zip in a folder named by the address's digest, so
  // Download can drop other versions by removing that folder.
  const fs::path path =
      web ? cacheFolder / Digest(address) / fmt::format("{}.zip", version) : programFolder / address;
  // Off the main thread, for even a local package is read whole the first time.
  request->worker = std::jthread([=, this, request = request.get()](std::stop_token stop) {
    request->outcome = web ? Download(address, label, path, timeoutSeconds, stop) : OpenLocal(path, label);
    // Set after the outcome is written, since readers take it as leave to read the outcome without
    // a lock. The wake comes last, so whoever it rouses finds the request done. The worker uses
    // the fetcher up to that call, so the fetcher must outlive it.
    request->done = true;
    --running;
    wake();
  });
  return request;
}

bool PackageFetcher::ClearCache() {
  std::error_code error;
  // A folder that does not exist is no error, so clearing an empty cache succeeds.
  fs::remove_all(cacheFolder, error);
  if (error) LogWarning("The package cache was not cleared: {}", error.message());
  return !error;
}

}  // namespace brockwen
