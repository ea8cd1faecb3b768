/*
 * Shows frames in an SDL window and turns SDL's events into the program's own. Present keeps a
 * copy of its frame, from which CapturePng later draws.
 */
#pragma once

#include "platform/input.h"
#include "platform/screen.h"
#include "platform/sdl/painter.h"

namespace brockwen {

// The desktop's window, with its mouse and touch screen. Throws std::runtime_error when there is no display.
class Window final : public Screen, public Input {
 public:
  explicit Window(const std::filesystem::path& fontFolder);

  void Present(const Frame& frame) override;
  Vec2 SizeInPixels() override { return painter.SizeInPixels(); }
  std::string CapturePng(const Rect& pixels) override { return painter.CapturePng(shown, pixels); }
  void ReleaseUnusedPictures() override { painter.ReleaseUnusedPictures(); }
  float TextWidth(const std::string& text, Font font) override { return fonts.Width(text, font); }

  std::vector<InputEvent> Wait(double seconds) override;
  // Pushes an event that Translate drops, so Wait can return an empty list.
  void Wake() override;

  int DecodedPictures() const { return painter.DecodedPictures(); }

 private:
  struct Video {
    Video();
    ~Video();
  };

  std::optional<InputEvent> Translate(const SDL_Event& event) const;
  std::optional<InputEvent> TranslateKey(const SDL_Keysym& key) const;
  Vec2 ToUnits(int x, int y) const;

  // Stays the first member: SDL's video must start before the window is made and end after the
  // renderer and window are destroyed. The painter likewise follows the fonts and renderer it
  // uses.
  Video video;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Fonts fonts;
  Painter painter;
  Frame shown;
};

}  // namespace brockwen
