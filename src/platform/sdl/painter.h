#pragma once

#include "platform/screen.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/texture_cache.h"

namespace brockwen {

// Where the design area lies on a screen of that many pixels.
Rect FitDesignArea(Vec2 pixels);

// Draws frames with an SDL renderer, be it a window's or one that draws into memory.
class Painter final {
 public:
  Painter(SDL_Renderer& renderer, Fonts& fonts) : renderer(renderer), fonts(fonts), cache(renderer) {}

  void Paint(const Frame& frame);
  // Paints the frame and reads it back, since a frame that has been presented is gone.
  std::string CapturePng(const Frame& frame, const Rect& pixels);
  Vec2 SizeInPixels() const;
  void ReleaseUnusedPictures() { cache.DropUnheldPictures(); }
  int DecodedPictures() const { return decodedPictures; }

 private:
  using Texture = TextureCache::Texture;

  TextureCache::Key KeyOf(const Shape& shape, const Shape::Sprite& sprite) const;
  void DecodeWhatIsNew(const Frame& frame);
  void Paint(const Shape& shape, const Shape::Solid&);
  void Paint(const Shape& shape, const Shape::Sprite& sprite);
  void Paint(const Shape& shape, const Shape::Text& text);
  void Copy(const Texture& texture, const Shape& shape, const SDL_Rect& target);
  void CopyInNinths(const Texture& texture, const SDL_Rect& target, int border);
  // The box of that size around the shape's origin, before it is turned.
  SDL_Rect Target(const Shape& shape, Vec2 size) const;
  SDL_Rect ToPixels(const Rect& units) const;

  SDL_Renderer& renderer;
  Fonts& fonts;
  TextureCache cache;
  Rect area;
  float pixelsPerUnit = 0;
  int decodedPictures = 0;
};

}  // namespace brockwen
