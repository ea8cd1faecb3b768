#pragma once

#include "engine/scene_object.h"
#include "platform/screen.h"

namespace brockwen {

// What a component draws on: its own object's box, with (0, 0) at the centre.
class Canvas final {
 public:
  // Adds all that shows of the object and its children to the frame.
  static void Compose(const SceneObject& root, Frame& frame);

  void Add(decltype(Shape::content) content, const Rect& box, Color color = {});
  // The whole box of the object.
  Rect Box() const { return Rect::Around({}, size); }

 private:
  explicit Canvas(Frame& frame) : frame(frame) {}

  void Visit(const SceneObject& object) const;

  Frame& frame;
  Transform transform;
  Vec2 size;
  Color tint;
  Rect clip = DesignArea;
};

}  // namespace brockwen
