/*
 * Stands in for a real device with a clock that moves by waiting, a queue of events sent by the
 * caller, and a screen that stores each frame until a capture draws it in software.
 */
#include "platform/headless/headless.h"

#include <utility>

#include "platform/sdl/painter.h"

namespace brockwen {

UtcTime HeadlessDevice::Now() {
  using namespace std::chrono;
  // After waits that add up to 1.5 seconds this is 03:00:01.500 UTC on 2 January 2025.
  return sys_days(2025y / January / 2) + 3h + round<milliseconds>(duration<double>(seconds));
}

std::tm HeadlessDevice::ToLocalTime(UtcTime time) {
  const std::time_t whole = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // Local time is taken to be UTC, so results do not depend on the time zone of the machine.
  gmtime_r(&whole, &local);
  return local;
}

std::vector<InputEvent> HeadlessDevice::Wait(double waitSeconds) {
  // Pending events are handed over without time passing. An endless wait returns empty at once and
  // must not be added, for an infinite clock could not be turned into a date.
  if (events.empty() && waitSeconds != Forever) seconds += waitSeconds;
  return std::exchange(events, {});
}

HeadlessScreen::HeadlessScreen(const std::filesystem::path& fontFolder)
    : fonts(std::make_unique<Fonts>(fontFolder)) {}

// Defined here because Fonts is an incomplete type in the header, where unique_ptr could not
// delete it.
HeadlessScreen::~HeadlessScreen() = default;

void HeadlessScreen::Present(const Frame& frame) {
  shown = frame;
  ++presentedFrames;
}

std::string HeadlessScreen::CapturePng(const Rect& area) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 32, SDL_PIXELFORMAT_RGB888));
  // Declared after the surface it draws on, so it is destroyed first.
  const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) ThrowSdlError("The screen cannot be drawn");
  return Painter(*renderer, *fonts).CapturePng(shown, area);
}

float HeadlessScreen::TextWidth(const std::string& text, Font font) { return fonts->Width(text, font); }

Headless::Headless(const Folders& folders, Disk* otherDisk, Screen* otherScreen)
    : screen(folders.Fonts()),
      platform(folders, Package::OpenZipFile(folders.CommonPackage()), otherDisk ? *otherDisk : ownDisk,
               device, device, otherScreen ? *otherScreen : screen, audio) {}

}  // namespace brockwen
