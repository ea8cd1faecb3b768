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

std::size_t Append(char* data, std::size_t, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, count);
  return count;
}

int Cancelled(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

FetchOutcome Transfer(const std::string& address, double timeoutSeconds, std::stop_token stop,
                      std::string& body) {
  const Handle<CURL, curl_easy_cleanup> curl(curl_easy_init());
  if (!curl) return {FetchResult::ConnectionError, "no transfer could be started", nullptr};
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, Cancelled);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &stop);

  const CURLcode code = curl_easy_perform(curl.get());
  if (code == CURLE_OK) return {};
  return {Classify(code), *error ? error : curl_easy_strerror(code), nullptr};
}

std::shared_ptr<Package> OpenCached(const fs::path& path) {
  std::error_code ignored;
  if (!fs::exists(path, ignored)) return nullptr;
  try {
    return Package::OpenZipFile(path);
  } catch (const PackageError& error) {
    LogWarning("The cached package {} is thrown away: {}", path.string(), error.what());
    fs::remove(path, ignored);
    return nullptr;
  }
}

// `cached` lies in a folder that holds nothing but versions of this address.
FetchOutcome Download(const std::string& address, const fs::path& cached, double timeoutSeconds,
                      std::stop_token stop) {
  FetchOutcome outcome;
  if ((outcome.package = OpenCached(cached))) return outcome;

  std::string body;
  outcome = Transfer(address, timeoutSeconds, stop, body);
  if (outcome.result != FetchResult::Success) return outcome;
  try {
    outcome.package = Package::OpenZipBytes(body);
    fs::remove_all(cached.parent_path());
    Disk().Replace(cached, body);
    if (auto onDisk = OpenCached(cached)) outcome.package = std::move(onDisk);
  } catch (const PackageError& error) {
    return {FetchResult::DataProcessingError, error.what(), nullptr};
  } catch (const std::system_error& error) {
    LogWarning("The package is not cached: {}", error.what());
  }
  return outcome;
}

FetchOutcome OpenLocal(const fs::path& path) {
  if (std::error_code ignored; !fs::is_regular_file(path, ignored)) {
    return {FetchResult::ConnectionError, "no such file", nullptr};
  }
  try {
    return {FetchResult::Success, "", Package::OpenZipFile(path)};
  } catch (const PackageError& error) {
    return {FetchResult::DataProcessingError, error.what(), nullptr};
  }
}

}  // namespace

std::string_view NameOf(FetchResult result) {
  constexpr std::string_view Names[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError",
                                        "Timeout"};
  return Names[static_cast<int>(result)];
}

PackageFetcher::PackageFetcher(fs::path programFolder, fs::path cacheFolder, std::function<void()> wake)
    : programFolder(std::move(programFolder)),
      cacheFolder(std::move(cacheFolder) / "packages"),
      wake(std::move(wake)) {}

std::unique_ptr<PackageRequest> PackageFetcher::Fetch(const std::string& address, std::uint32_t version,
                                                      double timeoutSeconds) {
  auto request = std::make_unique<PackageRequest>();
  if (!IsWebAddress(address)) {
    request->outcome = OpenLocal(programFolder / address);
    request->done = true;
    return request;
  }
  ++running;
  const fs::path cached = cacheFolder / Digest(address) / fmt::format("{}.zip", version);
  request->worker = std::jthread([=, this, request = request.get()](std::stop_token stop) {
    request->outcome = Download(address, cached, timeoutSeconds, stop);
    request->done = true;
    --running;
    wake();
  });
  return request;
}

bool PackageFetcher::ClearCache() {
  std::error_code error;
  fs::remove_all(cacheFolder, error);
  if (error) LogWarning("The package cache was not cleared: {}", error.message());
  return !error;
}

}  // namespace brockwen
