#include "engine/pointer.h"

#include <ranges>

#include "engine/guarded.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {
namespace {

// How far a finger may stray and still tap. A list answers sooner, for there a move is likelier to be meant.
constexpr float TapSlack = 36;
constexpr float ListSlack = 14;

PointerTarget* AsActiveTarget(Component* component) {
  auto* target = dynamic_cast<PointerTarget*>(component);
  return target && target->Object().IsActive() && target->TakesPointer() ? target : nullptr;
}

SceneObject* Topmost(SceneObject& object, Vec2 pointInParent) {
  if (!object.IsActiveSelf() || !object.takesInput) return nullptr;
  const Vec2 point = object.transform.ToInner(pointInParent);
  if (!object.clipsChildren || Rect::Around({}, object.size).Contains(point)) {
    for (const auto& child : object.Children() | std::views::reverse) {
      if (SceneObject* hit = Topmost(*child, point)) return hit;
    }
  }
  for (const auto& component : object.Components()) {
    const PointerTarget* target = AsActiveTarget(component.get());
    if (target && Rect::Around({}, target->Reach()).Contains(point)) return &object;
  }
  return nullptr;
}

ScrollList* ListAround(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (auto* list = object->Find<ScrollList>()) return list;
  }
  return nullptr;
}

void Tell(const std::weak_ptr<Component>& target, void (PointerTarget::*event)()) {
  if (const auto alive = target.lock()) RunGuarded([&] { (static_cast<PointerTarget&>(*alive).*event)(); });
}

}  // namespace

SceneObject* Pointer::HitTest(Vec2 point) const {
  return DesignArea.Contains(point) ? Topmost(root, point) : nullptr;
}

void Pointer::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      return Press(event.point);
    case InputEvent::Kind::PointerMove:
      return Move(event.point);
    case InputEvent::Kind::PointerUp:
      return Release(event.point);
    case InputEvent::Kind::PointerLost:
      return CancelPress();
    case InputEvent::Kind::Wheel:
      if (ScrollList* under = ListAround(HitTest(event.point))) {
        CancelPress();
        under->Glide(event.scroll);
      }
      return;
    default:
      return;
  }
}

void Pointer::Press(Vec2 point) {
  CancelPress();
  pressPoint = lastPoint = point;
  const SceneObject* hit = HitTest(point);
  if (!hit) return;
  if (ScrollList* around = ListAround(hit)) {
    list = around->Weak();
    // A finger that catches a running list means no cell.
    if (around->Catch()) return;
  }
  for (const auto& component : hit->Components()) {
    if (AsActiveTarget(component.get())) pressed.push_back(component->Weak());
  }
  for (const auto& target : std::vector(pressed)) Tell(target, &PointerTarget::OnPointerDown);
}

void Pointer::Move(Vec2 point) {
  ScrollList* dragged = DraggedList();
  if ((point - pressPoint).Length() > (dragged ? ListSlack : TapSlack)) {
    CancelTap();
    dragging = true;
  }
  if (!dragging) return;
  if (dragged) dragged->Drag(lastPoint.y - point.y);
  lastPoint = point;
}

void Pointer::Release(Vec2 point) {
  Move(point);
  if (ScrollList* dragged = DraggedList(); dragged && dragging) dragged->LetGo();
  list.reset();

  const SceneObject* hit = HitTest(point);
  for (const auto& target : std::exchange(pressed, {})) {
    Tell(target, &PointerTarget::OnPointerUp);
    const PointerTarget* still = AsActiveTarget(target.lock().get());
    if (still && &still->Object() == hit) Tell(target, &PointerTarget::OnTap);
  }
}

void Pointer::CancelPress() {
  CancelTap();
  list.reset();
  dragging = false;
}

void Pointer::CancelTap() {
  for (const auto& target : std::exchange(pressed, {})) Tell(target, &PointerTarget::OnPointerExit);
}

ScrollList* Pointer::DraggedList() const { return static_cast<ScrollList*>(list.lock().get()); }

}  // namespace brockwen
