#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/package.h"
#include "platform/package_fetcher.h"
#include "platform/save_library.h"
#include "platform/screen.h"
#include "platform/services/services.h"

namespace brockwen {

struct Folders {
  std::filesystem::path program;  // Holds data/ and packages/, as the build leaves them.
  std::filesystem::path data;
  std::filesystem::path cache;

  std::filesystem::path Fonts() const { return program / "data/fonts"; }
  std::filesystem::path CommonPackage() const { return program / "data/common.zip"; }
  std::filesystem::path Scene(int index) const {
    return program / "data/scenes" / (std::to_string(index) + ".json");
  }
};

// All that a device offers. A port implements the four interfaces; the rest is the same everywhere.
struct Platform {
  Platform(const Folders& folders, std::shared_ptr<Package> common, Disk& disk, Device& device, Input& input,
           Screen& screen, Audio& audio)
      : folders(folders),
        device(device),
        input(input),
        screen(screen),
        audio(audio),
        common(std::move(common)),
        files(folders.data, disk),
        saves(folders.data / "saves", disk),
        packages(folders.program, folders.cache, [&input] { input.Wake(); }) {}

  const Folders folders;
  Device& device;
  Input& input;
  Screen& screen;
  Audio& audio;
  const std::shared_ptr<Package> common;  // What ships with the application.
  DataFolder files;
  SaveLibrary saves;
  PackageFetcher packages;
  Services services;
};

}  // namespace brockwen
