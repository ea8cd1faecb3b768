#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/sdl/surface.h"

namespace brockwen {

// Decoded pictures and lines of text, up to a fixed number of bytes. What was drawn longest ago goes first.
class TextureCache final {
 public:
  static constexpr std::size_t Budget = 36 << 20;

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
  void EndFrame() { ++frame; }
  void DropUnheldPictures();
  void Clear();

 private:
  Texture Obtain(int width, int height);
  bool RetireOldest();

  SDL_Renderer& renderer;
  std::map<Key, Texture> textures;
  // Textures whose content is no longer wanted. Using them again is faster than making new ones, and keeps a
  // driver that holds them in our own heap from riddling it with holes.
  std::vector<Texture> spares;
  std::size_t bytes = 0;  // Of both.
  long frame = 0;
};

}  // namespace brockwen
