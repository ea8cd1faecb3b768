/*
 * Turns the object tree into a flat list of shapes, parents before children, so later shapes lie
 * in front. Each level draws with its own copy of the transform, tint and clip, and only the frame
 * is shared, so nothing set for one object reaches its siblings.
 */
#include "engine/canvas.h"

#include "engine/component.h"
#include "engine/guarded.h"

namespace brockwen {
namespace {

constexpr Color PressedTint{0.88f, 0.86f, 0.9f, 1};

// Takes 7 units off the longer side: 200 gives 0.965, so 193 remain. The floor of 100 keeps small
// objects from shrinking below 0.93.
float PressedScale(Vec2 size) { return 1 - 7 / std::max({size.x, size.y, 100.f}); }

}  // namespace

void Canvas::Compose(const SceneObject& root, Frame& frame) { Canvas(frame).Visit(root); }

void Canvas::Visit(const SceneObject& object) const {
  if (!object.IsActiveSelf()) return;
  Canvas inner = *this;
  inner.transform = transform.Nest(object.transform);
  inner.size = object.size;
  if (object.pressed) {
    inner.transform.scale = inner.transform.scale * PressedScale(object.size);
    inner.tint = tint * PressedTint;
  }
  for (const auto& component : object.Components()) RunGuarded([&] { component->Draw(inner); });
  // Narrowed only after the object's own components have drawn, so this clip cuts the children
  // alone.
  if (object.clipsChildren) {
    inner.clip = clip.Intersection(Rect::Around(inner.transform.origin, object.size * inner.transform.scale));
  }
  for (const auto& child : object.Children()) inner.Visit(*child);
}

void Canvas::Add(decltype(Shape::content) content, const Rect& box, Color color) {
  if (color.a <= 0) return;
  frame.push_back({std::move(content), transform.Nest({box.Centre()}), box.Size(), color * tint, clip});
}

}  // namespace brockwen
