#include "platform/desktop/window.h"

#include <malloc.h>

#include <cstdlib>
#include <stdexcept>

namespace brockwen {
namespace {

using Kind = InputEvent::Kind;

constexpr float UnitsPerWheelNotch = 110;
constexpr float TitleBarAllowance = 64;

// Pictures come and go in blocks of megabytes. Left to itself, glibc keeps a heap for each decoding thread
// and lets all of them fill with holes, which costs as much memory again as the pictures do.
void KeepTheHeapCompact() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD,
          4'000'000);  // Above a decoded room, whose space is used again; below its texture.
  mallopt(M_TRIM_THRESHOLD, 16'000'000);
#endif
}

SDL_Window* OpenWindow() {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Rect fit = FitDesignArea({static_cast<float>(desktop.w), desktop.h - TitleBarAllowance});
  SDL_Window* window = SDL_CreateWindow("Brockwen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(fit.width), static_cast<int>(fit.height),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) ThrowSdlError("No window can be opened");
  // Below this the smallest text, 26 units, would be under 13 pixels high.
  SDL_SetWindowMinimumSize(window, 360, 640);
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window& window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) ThrowSdlError("The window cannot be drawn in");
  return renderer;
}

std::optional<InputEvent> TranslateWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return InputEvent{Kind::Background};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return InputEvent{Kind::Foreground};
    case SDL_WINDOWEVENT_FOCUS_LOST:  // The button's release will go to another window.
    case SDL_WINDOWEVENT_LEAVE:
      return InputEvent{Kind::PointerLost};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return InputEvent{Kind::Redraw};
    default:
      return std::nullopt;
  }
}

}  // namespace

Window::Video::Video() {
  KeepTheHeapCompact();
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Wayland's library complains on the terminal when it is tried where it cannot be.
  if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  // Without a display SDL falls back on a driver that shows nothing.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" ||
      std::string_view(SDL_GetCurrentVideoDriver()) == "dummy") {
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on.");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::filesystem::path& fontFolder)
    : window(OpenWindow()), renderer(OpenRenderer(*window)), fonts(fontFolder), painter(*renderer, fonts) {}

void Window::Present(const Frame& frame) {
  shown = frame;
  painter.Paint(shown);
  SDL_RenderPresent(renderer.get());
}

std::vector<InputEvent> Window::Wait(double seconds) {
  constexpr double LongestSleep = 3600;
  std::vector<InputEvent> events;
  SDL_Event event;
  int more =
      SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::min(seconds, LongestSleep) * 1000)));
  for (; more; more = SDL_PollEvent(&event)) {
    if (const auto translated = Translate(event)) events.push_back(*translated);
  }
  return events;
}

void Window::Wake() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

// SDL reports the first finger on a touch screen as the left button.
std::optional<InputEvent> Window::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_QUIT:
      return InputEvent{Kind::Quit};
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        ToUnits(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, ToUnits(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, ToUnits(event.wheel.mouseX, event.wheel.mouseY),
                        -event.wheel.preciseY * UnitsPerWheelNotch};
    case SDL_KEYDOWN:
      return TranslateKey(event.key.keysym);
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> Window::TranslateKey(const SDL_Keysym& key) const {
  const bool fullScreenKey =
      key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
  if (fullScreenKey) {
    const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return InputEvent{Kind::Redraw};
  }
  if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return InputEvent{Kind::Back};
  return std::nullopt;
}

// The pointer is reported in window points, which on a dense screen are not pixels.
Vec2 Window::ToUnits(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  const Rect area = FitDesignArea({static_cast<float>(width), static_cast<float>(height)});
  return Vec2{x - area.x, y - area.y} * (DesignSize.x / area.width);
}

}  // namespace brockwen
