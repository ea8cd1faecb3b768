#include "platform/sdl/surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/package.h"
#include "platform/screen.h"

namespace brockwen {
namespace {

// Each pixel weighs as much as it is opaque, so that the colour under a clear ground does not seep in.
Surface Halve(const SDL_Surface& source) {
  Surface half(SDL_CreateRGBSurfaceWithFormat(0, source.w / 2, source.h / 2, 32, SDL_PIXELFORMAT_RGBA32));
  if (!half) ThrowSdlError("No room for a picture");
  for (int y = 0; y < half->h; ++y) {
    const Uint8* above = static_cast<const Uint8*>(source.pixels) + 2 * y * source.pitch;
    const Uint8* below = above + source.pitch;
    Uint8* out = static_cast<Uint8*>(half->pixels) + y * half->pitch;
    for (int x = 0; x < half->w; ++x, above += 8, below += 8, out += 4) {
      // One more than its alpha, so that four clear pixels keep their colour too.
      const int weights[] = {above[3] + 1, above[7] + 1, below[3] + 1, below[7] + 1};
      const int total = weights[0] + weights[1] + weights[2] + weights[3];
      for (int c = 0; c < 3; ++c) {
        const int upper = above[c] * weights[0] + above[c + 4] * weights[1];
        out[c] = (upper + below[c] * weights[2] + below[c + 4] * weights[3]) / total;
      }
      out[3] = total / 4 - 1;
    }
  }
  return half;
}

}  // namespace

void ThrowSdlError(std::string_view failure) {
  throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

Surface Decode(std::string_view bytes) {
  // The loaders would do this by themselves, but not safely from two threads.
  [[maybe_unused]] static const int loaders = IMG_Init(IMG_INIT_WEBP | IMG_INIT_PNG);
  const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!file) return nullptr;
  return Surface(IMG_isWEBP(file.get()) ? IMG_LoadWEBP_RW(file.get()) : IMG_LoadPNG_RW(file.get()));
}

Surface Decode(const std::vector<StoredPicture>& layers) {
  Surface whole = layers.empty() ? nullptr : Decode(layers.front().file);
  for (std::size_t i = 1; whole && i < layers.size(); ++i) {
    const StoredPicture& layer = layers[i];
    if (layer.file.empty()) continue;
    const Surface changes = Decode(layer.file);
    SDL_Rect place{layer.x, layer.y, 0, 0};
    const bool inside = layer.x >= 0 && layer.x < whole->w && layer.y >= 0 && layer.y < whole->h;
    if (!changes || !inside || SDL_BlitSurface(changes.get(), nullptr, whole.get(), &place) != 0)
      return nullptr;
  }
  return whole;
}

std::string EncodePng(SDL_Surface& surface) {
  // Room for a picture that does not compress at all.
  std::string png(static_cast<std::size_t>(surface.w + 1) * surface.h * 5 + 4096, '\0');
  const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  if (!file || IMG_SavePNG_RW(&surface, file.get(), 0) != 0) ThrowSdlError("The picture cannot be encoded");
  png.resize(SDL_RWtell(file.get()));
  return png;
}

Surface ShrinkTowards(Surface surface, int width) {
  while (surface && surface->w / 2 >= width && surface->h >= 2) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
      surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (surface) surface = Halve(*surface);
  }
  return surface;
}

Picture PictureFromPng(std::string bytes) {
  if (!Decode(bytes)) return {};
  return Package::Holding({{Package::PictureEntry("file"), std::move(bytes)}})->FindPicture("file");
}

}  // namespace brockwen
