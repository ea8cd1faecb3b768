#include "platform/sdl/surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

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

// The packer draws a room at 1080 pixels; nothing that it makes comes near this.
constexpr std::uint32_t LargestSide = 4096;

std::uint32_t Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// What a WebP or PNG file's header claims, read before anything is decoded; {0, 0} when it has no header that
// can be read.
std::pair<std::uint32_t, std::uint32_t> ClaimedSize(std::string_view bytes) {
  const auto little = [&](std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | Byte(bytes, at + i);
    return value;
  };
  const auto big = [&](std::size_t at) {
    return Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3);
  };
  if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.substr(12, 4) == "IHDR") {
    return {big(16), big(20)};
  }
  if (bytes.size() < 30 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WEBP") return {0, 0};
  const std::string_view chunk = bytes.substr(12, 4);
  if (chunk == "VP8X") return {little(24, 3) + 1, little(27, 3) + 1};
  if (chunk == "VP8 ") return {little(26, 2) & 0x3fff, little(28, 2) & 0x3fff};
  if (chunk == "VP8L") {
    const std::uint32_t bits = little(21, 4);
    return {(bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1};
  }
  return {0, 0};
}

}  // namespace

void ThrowSdlError(std::string_view failure) {
  throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

Surface Decode(std::string_view bytes) {
  // A small file may claim a huge picture, whose pixels would fill the memory.
  const auto [width, height] = ClaimedSize(bytes);
  if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return nullptr;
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
