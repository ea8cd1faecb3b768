#include "platform/sdl/texture_cache.h"

#include <algorithm>

namespace brockwen {

const TextureCache::Texture* TextureCache::Find(const Key& key) {
  const auto found = textures.find(key);
  if (found == textures.end()) return nullptr;
  found->second.lastFrame = frame;
  return &found->second;
}

const TextureCache::Texture& TextureCache::Add(const Key& key, Surface surface) {
  Texture& texture = textures[key];
  texture.lastFrame = frame;
  if (surface) {
    texture.handle.reset(SDL_CreateTextureFromSurface(&renderer, surface.get()));
    texture.width = surface->w;
    texture.height = surface->h;
    texture.opaque = surface->format->Amask == 0;
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

void TextureCache::EndFrame() {
  std::size_t bytes = 0;
  for (const auto& [key, texture] : textures) bytes += texture.Bytes();
  while (bytes > Budget) {
    const auto oldest =
        std::ranges::min_element(textures, {}, [](auto& each) { return each.second.lastFrame; });
    if (oldest->second.lastFrame == frame) break;
    bytes -= oldest->second.Bytes();
    textures.erase(oldest);
  }
  ++frame;
}

void TextureCache::DropUnheldPictures() {
  // A picture that is cached at several sizes is held by several keys.
  std::map<Picture, long> ownHandles;
  for (const auto& [key, texture] : textures) {
    if (key.picture) ++ownHandles[key.picture];
  }
  std::erase_if(ownHandles, [](const auto& each) { return each.first.Handles() > each.second + 1; });
  std::erase_if(textures, [&](const auto& each) { return ownHandles.contains(each.first.picture); });
}

}  // namespace brockwen
