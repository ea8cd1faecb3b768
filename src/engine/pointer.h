#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "platform/input.h"

namespace brockwen {

class ScrollList;

// A component that makes its object take the pointer. All of an object's targets hear the same events.
class PointerTarget : public Component {
 public:
  virtual bool TakesPointer() const { return true; }
  // The box, around the object's centre, in which it does.
  virtual Vec2 Reach() const { return Object().size; }

  virtual void OnPointerDown() {}
  // A press ends with one of these two: the finger lifts, or it strays or is called off.
  virtual void OnPointerUp() {}
  virtual void OnPointerExit() {}
  // After OnPointerUp, when the object is still the topmost under the finger.
  virtual void OnTap() {}
  // A pointer that hovers over it without a press, or leaves it.
  virtual void OnHover(bool) {}
};

// Turns the pointer's events into presses, taps and drags.
class Pointer final {
 public:
  explicit Pointer(SceneObject& root) : root(root) {}

  // The topmost active object that takes the pointer there, or null.
  SceneObject* HitTest(Vec2 point) const;
  void Handle(const InputEvent& event);
  // What is left of the press under way is neither tap nor drag.
  void CancelPress();
  // It is no tap, but may still become a drag.
  void CancelTap();
  // Taps the topmost control tagged "back" that a finger could tap where it lies: the topmost dialog's close
  // button, else the zoomed item's, else the way back out of a close-up. Tells whether there was one.
  bool TapBack();

 private:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  ScrollList* DraggedList() const;
  void Hover(const SceneObject* over);

  SceneObject& root;
  std::vector<std::weak_ptr<Component>> pressed;
  std::weak_ptr<Component> list;  // The one in which the press began.
  std::vector<std::weak_ptr<Component>> hovered;
  Vec2 pressPoint;
  Vec2 lastPoint;
  bool dragging = false;
};

}  // namespace brockwen
