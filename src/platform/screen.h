#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace brockwen {

struct Font {
  float size = 30;
  bool bold = false;

  bool operator==(const Font&) const = default;
};

// One thing to draw, centred on its transform's origin.
struct Shape {
  struct Solid {
    bool operator==(const Solid&) const = default;
  };
  struct Sprite {
    Picture picture;
    // When set, the picture's corner ninths are drawn this large and the rest is stretched.
    float border = 0;
    bool operator==(const Sprite&) const = default;
  };
  // One line, as wide as it comes.
  struct Text {
    std::string text;
    Font font;
    bool operator==(const Text&) const = default;
  };

  std::variant<Solid, Sprite, Text> content;
  Transform transform;
  Vec2 size;
  Color color;
  Rect clip = DesignArea;

  bool operator==(const Shape&) const = default;
};

// All that the screen shows, from back to front.
using Frame = std::vector<Shape>;

// The design area, as large as it fits between bars.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual void Present(const Frame& frame) = 0;
  virtual Vec2 SizeInPixels() = 0;
  // A rectangle of the frame presented last, in pixels from the upper left, as a PNG file without alpha.
  // Throws std::runtime_error.
  virtual std::string CapturePng(const Rect& pixels) = 0;
  // Forgets the pixels of the pictures to which nobody holds a handle, which makes room for others.
  virtual void ReleaseUnusedPictures() = 0;
  // In design units, whatever the size of the window.
  virtual float TextWidth(const std::string& text, Font font) = 0;
};

// No picture when the bytes cannot be decoded.
Picture PictureFromPng(std::string bytes);

// For each byte of UTF-8 text, whether a line may end after it.
std::vector<bool> LineBreakOpportunities(const std::string& text);

}  // namespace brockwen
