#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "platform/screen.h"
#include "platform/sdl/surface.h"

namespace brockwen {

class Fonts final {
 public:
  explicit Fonts(std::filesystem::path folder);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  float Width(const std::string& text, Font font);
  // White on a clear ground; null when there is nothing to see.
  Surface Render(const std::string& text, int pixels, bool bold);
  void CloseAll() { faces.clear(); }

 private:
  TTF_Font& Face(int pixels, bool bold);

  std::filesystem::path folder;
  std::map<std::pair<int, bool>, Handle<TTF_Font, TTF_CloseFont>> faces;
};

}  // namespace brockwen
