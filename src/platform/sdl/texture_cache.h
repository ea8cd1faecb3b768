#pragma once

#include <map>
#include <string>

#include "platform/picture.h"
#include "platform/sdl/surface.h"

namespace brockwen {

// Decoded pictures and lines of text, up to a fixed number of bytes. What was drawn longest ago goes first.
class TextureCache final {
 public:
  static constexpr std::size_t Budget = 48 << 20;

  struct Key {
    Picture picture;
    std::string text;
    int pixels = 0;  // The width that a picture is wanted at, or the size of a font.
    bool bold = false;

    auto operator<=>(const Key&) const = default;
  };

  struct Texture {
    Handle<SDL_Texture, SDL_DestroyTexture> handle;  // Null when there was nothing to draw.
    int width = 0;
    int height = 0;
    bool opaque = false;
    long lastFrame = 0;

    std::size_t Bytes() const { return 256 + std::size_t{4} * width * height; }
  };

  explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

  const Texture* Find(const Key& key);
  const Texture& Add(const Key& key, Surface surface);
  // Comes back within the budget, sparing what this frame drew.
  void EndFrame();
  void DropUnheldPictures();
  void Clear() { textures.clear(); }

 private:
  SDL_Renderer& renderer;
  std::map<Key, Texture> textures;
  long frame = 0;
};

}  // namespace brockwen
