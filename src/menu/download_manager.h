#pragma once

#include <string>

#include "core/singleton_component.h"

namespace brockwen {

// Knows where the games' packages lie.
class DownloadManager final : public SingletonComponent<DownloadManager> {
 public:
  void Read(Settings& settings) override {
    settings.Required("downloadURL_android", downloadURL_android);
    settings.Optional("downloadURL_iOS", downloadURL_iOS);
  }

  // A project's name follows it directly, so it ends with its own slash.
  const std::string& GetDownloadURL() const { return downloadURL_android; }

 private:
  std::string downloadURL_android;
  std::string downloadURL_iOS;  // For a port; this platform does not use it.
};

}  // namespace brockwen
