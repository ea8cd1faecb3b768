#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/handle.h"
#include "platform/stored_picture.h"

namespace brockwen {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Throws std::runtime_error with SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failure);

// A WebP or PNG file; null when it cannot be decoded.
Surface Decode(std::string_view bytes);
Surface Decode(const std::vector<StoredPicture>& layers);
std::string EncodePng(SDL_Surface& surface);

// Halves the surface for as long as it stays this wide. Drawing skips pixels when it shrinks by more than
// two.
Surface ShrinkTowards(Surface surface, int width);

}  // namespace brockwen
