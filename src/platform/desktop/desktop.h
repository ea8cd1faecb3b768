#pragma once

#include <random>

#include "platform/desktop/folder_lock.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/window.h"
#include "platform/platform.h"

namespace brockwen {

// Beside the program, and where the XDG base directories say.
Folders DesktopFolders();

class DesktopDevice final : public Device {
 public:
  double Seconds() override;
  UtcTime Now() override { return std::chrono::system_clock::now(); }
  std::tm ToLocalTime(UtcTime time) override;
  std::string Language() override;
  int RandomBelow(int count) override { return std::uniform_int_distribution(0, count - 1)(random); }

 private:
  void Browse(const std::string& address) override;

  std::mt19937 random{std::random_device()()};
};

// The real thing. Throws std::runtime_error when there is no display, or the program's data is missing, and
// AlreadyOpen when another copy of the program uses the same data.
struct Desktop {
  explicit Desktop(const Folders& folders);

  FolderLock lock;
  std::shared_ptr<Package> common;
  Disk disk;
  DesktopDevice device;
  Window window;
  Mixer mixer;
  Platform platform;
};

}  // namespace brockwen
