#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace brockwen::pack {

// Pixels as 0xAARRGGBB, the colours not multiplied by the alpha.
struct Bitmap {
  // How many pixels around a difference KeepWhereItDiffers may keep, with some to spare.
  static constexpr float Surroundings = 40;

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // From the box, in pixels, to each edge.
  void FadeOutside(const Rect& solid);
  // Makes it clear wherever it is like the other, so that those parts cost nothing to store. Returns the
  // box of what is left.
  Rect KeepWhereItDiffers(const Bitmap& under);
  Bitmap Cut(const Rect& box) const;
  std::string ToWebp(bool sharpColourEdges);

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height);
  // The colour of its clear pixels matters, for it seeps into their neighbours when it is decoded or scaled.
  bool exact = false;
};

}  // namespace brockwen::pack
