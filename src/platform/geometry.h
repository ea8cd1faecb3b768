/*
 * Does the arithmetic of points, rectangles, colours and nested coordinate systems on plain
 * values: an operation returns a new value and leaves its operands alone. A Rect keeps its upper
 * left corner and size and derives its other edges on demand, and Intersection reports a lack of
 * overlap as an empty rectangle, which IsEmpty, Overlaps and Union rely on. A Transform carries
 * points from an inner space to an outer one and back, and Nest folds two levels into one.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace brockwen {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  float Length() const { return std::hypot(x, y); }
};

// The screen in design units. The origin is its upper left corner, and y grows downwards.
inline constexpr Vec2 DesignSize{720, 1280};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  static Rect Between(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
  }

  bool operator==(const Rect&) const = default;
  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so two that
  // share an edge never both claim a point.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

  // Rectangles that lie apart give a negative size: spans 0 to 10 and 30 to 40 give left 30, right
  // 10 and so width -20, which IsEmpty accepts. Test for that before using the result as an area.
  Rect Intersection(const Rect& other) const {
    return Between(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                   std::min(Bottom(), other.Bottom()));
  }
  // An empty side is skipped, or its position would stretch the result towards a place that covers
  // nothing.
  Rect Union(const Rect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return Between(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                   std::max(Bottom(), other.Bottom()));
  }
};

inline constexpr Rect DesignArea{0, 0, DesignSize.x, DesignSize.y};

// The default, opaque white, is the neutral factor: multiplying by it changes nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline constexpr Color OpaqueBlack{0, 0, 0, 1};

// Scale, then turn clockwise, then move. There is no shear: an uneven scale is not turned with a child.
struct Transform {
  Vec2 origin;
  Vec2 scale{1, 1};
  float degrees = 0;

  bool operator==(const Transform&) const = default;

  Vec2 ToOuter(Vec2 inner) const { return origin + Turn(inner * scale, degrees); }
  // Undoes ToOuter in the reverse order: move back, turn back, then divide by the scale. Neither
  // scale may be 0 here.
  Vec2 ToInner(Vec2 outer) const {
    const Vec2 turned = Turn(outer - origin, -degrees);
    return {turned.x / scale.x, turned.y / scale.y};
  }
  // Treats this as the outer level. With origin (100, 0) and scale 2, an inner origin of (10, 5)
  // lands at (120, 10).
  Transform Nest(const Transform& inner) const {
    return {ToOuter(inner.origin), scale * inner.scale, degrees + inner.degrees};
  }

 private:
  // As y grows downwards, positive degrees turn clockwise on the screen: (1, 0) turned by 90
  // becomes (0, 1), up to rounding.
  static Vec2 Turn(Vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float radians = degrees * 3.14159265f / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
  }
};

}  // namespace brockwen
