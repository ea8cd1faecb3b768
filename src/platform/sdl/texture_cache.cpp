/*
 * Keeps pictures and lines of text as SDL textures within a byte budget. Find returns null on a
 * miss, for which Add takes a surface, gets a texture from Obtain and copies the pixels in. Obtain
 * prefers a spare of the same size, and otherwise makes room by destroying spares and retiring old
 * entries. The frame counter decides what is old, and bytes counts cached and spare textures
 * alike.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>

namespace brockwen {
namespace {

constexpr Uint32 Format = SDL_PIXELFORMAT_RGBA32;

// In strips, since a converted copy of a whole room would be the largest thing on the heap.
void Upload(const SDL_Surface& surface, SDL_Texture& texture) {
  constexpr int StripRows = 64;
  const int pitch = surface.w * 4;
  std::vector<Uint8> strip(static_cast<std::size_t>(pitch) * StripRows);
  for (int y = 0; y < surface.h; y += StripRows) {
    const SDL_Rect rows{0, y, surface.w, std::min(StripRows, surface.h - y)};
    SDL_ConvertPixels(rows.w, rows.h, surface.format->format,
                      static_cast<const Uint8*>(surface.pixels) + y * surface.pitch, surface.pitch, Format,
                      strip.data(), pitch);
    SDL_UpdateTexture(&texture, &rows, strip.data(), pitch);
  }
}

}  // namespace

const TextureCache::Texture* TextureCache::Find(const Key& key) {
  const auto found = textures.find(key);
  if (found == textures.end()) return nullptr;
  found->second.lastFrame = frame;
  return &found->second;
}

const TextureCache::Texture& TextureCache::Add(const Key& key, Surface surface) {
  // Without a surface the entry has no handle but is still cached, so Find can tell "nothing to
  // draw" from a miss.
  Texture texture = surface ? Obtain(surface->w, surface->h) : Obtain(0, 0);
  if (texture.handle) Upload(*surface, *texture.handle);
  texture.opaque = surface && surface->format->Amask == 0;
  texture.lastFrame = frame;
  return textures[key] = std::move(texture);
}

TextureCache::Texture TextureCache::Obtain(int width, int height) {
  Texture texture{nullptr, width, height};
  const auto fits = [&](const Texture& spare) { return spare.width == width && spare.height == height; };
  while (true) {
    if (const auto spare = std::ranges::find_if(spares, fits); spare != spares.end()) {
      texture = std::move(*spare);
      spares.erase(spare);
      return texture;
    }
    // A 1024 by 512 texture counts as 2,097,408 bytes, so 17 fit in the budget and an 18th must
    // push something out. If nothing is old enough to go, it is made over budget.
    if (bytes + texture.Bytes() <= Budget || (spares.empty() && !RetireOldest())) break;
    // A texture that was just retired may have the wanted size; the next pass then takes it
    // instead of destroying it.
    if (fits(spares.front())) continue;
    bytes -= spares.front().Bytes();
    spares.erase(spares.begin());
  }
  bytes += texture.Bytes();
  if (width == 0) return texture;
  texture.handle.reset(SDL_CreateTexture(&renderer, Format, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  return texture;
}

// Spares what this frame and the last have drawn, even if that breaks the budget.
bool TextureCache::RetireOldest() {
  const auto oldest =
      std::ranges::min_element(textures, {}, [](auto& each) { return each.second.lastFrame; });
  // In frame 10, an entry last drawn in 8 may go, while one from 9 stays.
  if (oldest == textures.end() || oldest->second.lastFrame >= frame - 1) return false;
  spares.push_back(std::move(textures.extract(oldest).mapped()));
  return true;
}

void TextureCache::Clear() {
  textures.clear();
  spares.clear();
  bytes = 0;
}

void TextureCache::DropUnheldPictures() {
  // A picture that is cached at several sizes is held by several keys.
  std::map<Picture, long> ownHandles;
  for (const auto& [key, texture] : textures) {
    if (key.picture) ++ownHandles[key.picture];
  }
  // The map's own key is a handle too: a picture cached at two sizes has three handles here, and a
  // fourth means that someone else still holds it.
  std::erase_if(ownHandles, [](const auto& each) { return each.first.Handles() > each.second + 1; });
  for (auto each = textures.begin(); each != textures.end();) {
    const auto entry = each++;
    if (ownHandles.contains(entry->first.picture))
      spares.push_back(std::move(textures.extract(entry).mapped()));
  }
}

}  // namespace brockwen
