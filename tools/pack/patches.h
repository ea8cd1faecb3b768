#pragma once

#include "pack/look.h"

namespace brockwen::pack {

// A part of a view's picture that changes with some states of the world.
struct Patch {
  // The look of this part of the picture when the states whose bits are set are on too.
  Look Over(const Look& picture, unsigned bits) const;

  Rect area;   // In the drawing.
  Rect solid;  // Without the margin in which it fades into the picture.
  std::vector<std::string> states;
};

// The patches that make the picture follow these states.
std::vector<Patch> FindPatches(const Look& picture, const Names& followed);

}  // namespace brockwen::pack
