/*
 * Prepares pictures for a package and encodes them as WebP. KeepWhereItDiffers() makes transparent
 * what a picture shares with the one under it and returns the box of what remains, which Cut() can
 * take out. The exact flag set there passes through Cut() to ToWebp(), where it decides how the
 * encoder treats the colour of transparent pixels.
 */
#include "pack/bitmap.h"

#include <webp/encode.h>

#include <stdexcept>

#include "platform/handle.h"

namespace brockwen::pack {
namespace {

constexpr float Quality = 85;
constexpr int EncodingEffort = 3;

// WebP encodes blocks of this side, and a flat one next to nothing.
constexpr int Block = 16;
// In pixels. It has to stay below Block, so that the fade ends within the neighbouring block.
constexpr float BlockFade = 5;
constexpr std::uint32_t ClearGrey = 0x00808080;

// Scales the alpha that is there, in the top byte, and leaves the colour: 200 by 0.5 gives 100.
// The clamp matters because callers pass factors below 0.
void ScaleAlpha(std::uint32_t& pixel, float factor) {
  const auto alpha =
      static_cast<std::uint32_t>(static_cast<float>(pixel >> 24) * std::clamp(factor, 0.f, 1.f));
  pixel = alpha << 24 | (pixel & 0xffffff);
}

// 1 from begin to end, falling to 0 at 0 and at length.
float Ramp(float position, float begin, float end, float length) {
  // At 2.5 with begin at 10 this is 0.25. Callers pass pixel centres, so a begin of 0 or an end at
  // length never leads to a division by 0.
  if (position < begin) return position / begin;
  return position > end ? (length - position) / (length - end) : 1;
}

// Which blocks of two bitmaps differ.
class Differences final {
 public:
  // Rounded up, so that a partial block at the edge counts: a width of 100 gives 7 columns. The
  // other bitmap must be at least as large as the first.
  Differences(const Bitmap& one, const Bitmap& other)
      : columns((one.width + Block - 1) / Block),
        rows((one.height + Block - 1) / Block),
        differs(columns * rows) {
    for (int y = 0; y < one.height; ++y) {
      for (int x = 0; x < one.width; ++x) {
        if (one.At(x, y) != other.At(x, y)) differs[y / Block * columns + x / Block] = true;
      }
    }
  }

  // The boxes of those that do, among the block and its eight neighbours.
  std::vector<Rect> Around(int column, int row) const {
    std::vector<Rect> near;
    for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y) {
      for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x) {
        if (differs[y * columns + x]) near.push_back(BoxOf(x, y));
      }
    }
    return near;
  }

  static Rect BoxOf(int column, int row) {
    return {static_cast<float>(column * Block), static_cast<float>(row * Block), Block, Block};
  }

  // Declared before differs, whose size is computed from both.
  const int columns;
  const int rows;

 private:
  std::vector<bool> differs;
};

float Distance(Vec2 point, const std::vector<Rect>& boxes) {
  // The greater of the horizontal and vertical distances counts, so 3 to the right and 1 below is
  // 3, and a point inside a box has 0. Without boxes the answer is Block, far enough for the fade
  // to reach 0.
  float nearest = Block;
  for (const Rect& box : boxes) {
    nearest = std::min(nearest, std::max({0.f, box.x - point.x, point.x - box.Right(), box.y - point.y,
                                          point.y - box.Bottom()}));
  }
  return nearest;
}

}  // namespace

void Bitmap::FadeOutside(const Rect& solid) {
  for (int y = 0; y < height; ++y) {
    // Measured at pixel centres, so that opposite edges fade alike. The two ramps multiply: a
    // corner pixel halfway out in both directions keeps a quarter of its alpha.
    const float fade = Ramp(y + 0.5f, solid.y, solid.Bottom(), height);
    for (int x = 0; x < width; ++x)
      ScaleAlpha(At(x, y), fade * Ramp(x + 0.5f, solid.x, solid.Right(), width));
  }
}

Rect Bitmap::KeepWhereItDiffers(const Bitmap& under) {
  const Differences differences(*this, under);
  const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  Rect kept;
  for (int row = 0; row < differences.rows; ++row) {
    for (int column = 0; column < differences.columns; ++column) {
      // A block at the right or lower edge can reach beyond the bitmap, and neither the loops nor
      // the returned box may.
      const Rect box = Differences::BoxOf(column, row).Intersection(whole);
      const std::vector<Rect> near = differences.Around(column, row);
      // Blocks that only border on a difference belong to the box too, since the fade runs through
      // them.
      if (!near.empty()) kept = kept.Union(box);
      for (int y = row * Block; y < box.Bottom(); ++y) {
        for (int x = column * Block; x < box.Right(); ++x) {
          if (near.empty()) At(x, y) = ClearGrey;
          // A differing block has distance 0 and keeps its alpha; 2.5 pixels outside it half is
          // left, and from 5 on nothing.
          ScaleAlpha(At(x, y), 1 - Distance({x + 0.5f, y + 0.5f}, near) / BlockFade);
        }
      }
    }
  }
  // Otherwise the encoder may change the colour beneath transparent pixels, and with it the grey
  // and the faded edges.
  exact = true;
  return kept;
}

Bitmap Bitmap::Cut(const Rect& box) const {
  // The box has to lie within this bitmap, and fractions of a pixel are dropped.
  Bitmap part{.width = static_cast<int>(box.width), .height = static_cast<int>(box.height), .exact = exact};
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x)
      part.At(x, y) = At(static_cast<int>(box.x) + x, static_cast<int>(box.y) + y);
  }
  return part;
}

std::string Bitmap::ToWebp(bool sharpColourEdges) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, Quality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp is of another version than the packer was built with");
  }
  // Frees what libwebp allocates, also when encoding throws. The pixels lent to the picture below
  // stay with this bitmap.
  const Handle<WebPPicture, WebPPictureFree> buffers(&picture);
  config.method = EncodingEffort;
  config.use_sharp_yuv = sharpColourEdges;
  config.exact = exact;
  picture.use_argb = 1;
  // The stride is in pixels, not bytes.
  picture.width = picture.argb_stride = width;
  picture.height = height;
  picture.argb = pixels.data();
  std::string file;
  picture.custom_ptr = &file;
  // The encoder may deliver the file in several pieces, so each is appended, and 1 tells it to go
  // on. The lambda has to convert to a plain function pointer and cannot capture, which is why the
  // string comes through custom_ptr.
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("a picture cannot be encoded");
  return file;
}

}  // namespace brockwen::pack
