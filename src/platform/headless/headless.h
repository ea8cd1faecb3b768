#pragma once

#include <random>

#include "platform/platform.h"

namespace brockwen {

// Time passes only while the program waits, and chance is the same on every run.
class HeadlessDevice final : public Device, public Input {
 public:
  double Seconds() override { return seconds; }
  UtcTime Now() override;
  std::tm ToLocalTime(UtcTime time) override;
  std::string Language() override { return language; }
  int RandomBelow(int count) override { return static_cast<int>(random() % count); }

  std::vector<InputEvent> Wait(double waitSeconds) override;
  void Wake() override {}

  void Send(InputEvent event) { events.push_back(event); }

  std::string language = "English";
  std::vector<std::string> openedAddresses;

 private:
  void Browse(const std::string& address) override { openedAddresses.push_back(address); }

  double seconds = 0;
  std::mt19937 random;
  std::vector<InputEvent> events;
};

// Remembers the last frame, and draws it only when it is captured.
class HeadlessScreen final : public Screen {
 public:
  explicit HeadlessScreen(const std::filesystem::path& fontFolder);
  ~HeadlessScreen() override;

  void Present(const Frame& frame) override;
  Vec2 SizeInPixels() override { return pixels; }
  std::string CapturePng(const Rect& area) override;
  void ReleaseUnusedPictures() override {}
  float TextWidth(const std::string& text, Font font) override;

  Vec2 pixels = DesignSize;
  Frame shown;
  int presentedFrames = 0;

 private:
  std::unique_ptr<class Fonts> fonts;
};

class HeadlessAudio final : public Audio {
 public:
  void Play(const std::string& name) override {
    if (!muted) heard.push_back(name);
  }
  void Stop(const std::string&) override {}
  void SetMuted(bool mute) override { muted = mute; }

  std::vector<std::string> heard;
  bool muted = false;
};

// A device without a window, on which a run is exact and needs no waiting.
struct Headless {
  // A disk or a screen that is given takes the place of its own.
  explicit Headless(const Folders& folders, Disk* otherDisk = nullptr, Screen* otherScreen = nullptr);

  UnsyncedDisk ownDisk;
  HeadlessDevice device;
  HeadlessScreen screen;
  HeadlessAudio audio;
  Platform platform;
};

}  // namespace brockwen
