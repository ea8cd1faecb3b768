/*
 * Supplies the desktop's folders, clocks, language and browser, and builds the Desktop that owns
 * every part. The parts are made in the order of the struct's members, so each can use those
 * before it.
 */
#include "platform/desktop/desktop.h"

#include <cstdlib>

#include "platform/log.h"

namespace brockwen {
namespace {

std::filesystem::path BaseFolder(const char* variable, const char* belowHome) {
  // The base directory standard says to ignore a relative path.
  if (const char* value = std::getenv(variable); value && *value == '/') return value;
  // Reached when the variable is unset or not absolute. Without HOME the data lands below the
  // working directory.
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / belowHome;
}

std::shared_ptr<Package> OpenCommon(const Folders& folders) {
  try {
    return Package::OpenZipFile(folders.CommonPackage());
  } catch (const PackageError& error) {
    throw std::runtime_error(
        fmt::format("{} cannot be read: {}", folders.CommonPackage().string(), error.what()));
  }
}

}  // namespace

Folders DesktopFolders() {
  return {ProgramFolder(), BaseFolder("XDG_DATA_HOME", ".local/share") / "brockwen",
          BaseFolder("XDG_CACHE_HOME", ".cache") / "brockwen"};
}

double DesktopDevice::Seconds() {
  // The steady clock does not follow changes to the system time, so differences between two calls
  // stay valid.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::tm DesktopDevice::ToLocalTime(UtcTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

std::string DesktopDevice::Language() {
  const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // Just the first preference counts: German before English gives "Unknown".
  const std::string_view code = locales && locales->language ? locales->language : "";
  return code == "ja" ? "Japanese" : code == "en" ? "English" : "Unknown";
}

void DesktopDevice::Browse(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("{} was not opened: {}", address, SDL_GetError());
}

// The lock comes first, so a second copy stops before it opens a window, and it is let go last,
// after the platform is gone.
Desktop::Desktop(const Folders& folders)
    : lock(folders.data),
      common(OpenCommon(folders)),
      window(folders.Fonts()),
      mixer(common),
      platform(folders, common, disk, device, window, window, mixer) {}

}  // namespace brockwen
