/*
 * Turns pointer events into presses, taps, hovering and list drags. A press finds the topmost
 * object under the finger and remembers its targets and the list around it. Moving past the slack
 * gives up the tap and drags that list, if there is one, while releasing over the same object
 * taps. Targets are held by weak pointer, since any handler may destroy them. The back key goes
 * through the same press and release.
 */
#include "engine/pointer.h"

#include <ranges>

#include "engine/guarded.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {
namespace {

// How far a finger may stray and still tap. A list answers sooner, for there a move is likelier to be meant.
constexpr float TapSlack = 36;
constexpr float ListSlack = 14;

// Accepts null and gives null, which lets Release pass in a target that has died.
PointerTarget* AsActiveTarget(Component* component) {
  auto* target = dynamic_cast<PointerTarget*>(component);
  return target && target->Object().IsActive() && target->TakesPointer() ? target : nullptr;
}

// Tests children from front to back before the object itself, the reverse of drawing order, so
// what is seen on top is hit first. An object that is inactive or takes no input shuts out its
// whole subtree.
SceneObject* Topmost(SceneObject& object, Vec2 pointInParent) {
  if (!object.IsActiveSelf() || !object.takesInput) return nullptr;
  const Vec2 point = object.transform.ToInner(pointInParent);
  // Children of a clipping object cannot be hit outside its box, where they are not drawn.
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

// The last in drawing order, which is the topmost.
const SceneObject* LastBack(const SceneObject& object) {
  if (!object.IsActiveSelf() || !object.takesInput) return nullptr;
  for (const auto& child : object.Children() | std::views::reverse) {
    if (const SceneObject* found = LastBack(*child)) return found;
  }
  return object.tag == "back" ? &object : nullptr;
}

// Begins with the object itself and goes outwards, so the innermost of nested lists is found.
ScrollList* ListAround(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (auto* list = object->Find<ScrollList>()) return list;
  }
  return nullptr;
}

// The lock keeps the check and the call together, and a target that has gone is passed over. The
// cast relies on the pointer lists being filled only with what AsActiveTarget accepted.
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
      Hover(nullptr);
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
  Hover(nullptr);
  // The slack is measured from pressPoint, and each drag step from lastPoint.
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
  // A copy, since a handler may cancel the press and so empty the list being walked.
  for (const auto& target : std::vector(pressed)) Tell(target, &PointerTarget::OnPointerDown);
}

void Pointer::Move(Vec2 point) {
  // With nothing pressed and no list held, a move is only hovering.
  if (pressed.empty() && !dragging && list.expired()) return Hover(HitTest(point));
  ScrollList* dragged = DraggedList();
  // A move of 20 from the press starts a drag within a list but still counts as a tap elsewhere.
  if ((point - pressPoint).Length() > (dragged ? ListSlack : TapSlack)) {
    CancelTap();
    dragging = true;
  }
  if (!dragging) return;
  // lastPoint stays at the press until dragging starts, so the first step makes up for the slack.
  // From 500 to 480 the list gets 20, and then 10 on reaching 470.
  if (dragged) dragged->Drag(lastPoint.y - point.y);
  lastPoint = point;
}

void Pointer::Release(Vec2 point) {
  // The last stretch counts as a move, so a release far from the press cancels the tap.
  Move(point);
  if (ScrollList* dragged = DraggedList(); dragged && dragging) dragged->LetGo();
  list.reset();

  const SceneObject* hit = HitTest(point);
  for (const auto& target : std::exchange(pressed, {})) {
    Tell(target, &PointerTarget::OnPointerUp);
    // Looked at again because OnPointerUp may have destroyed or deactivated the target, which then
    // gets no tap.
    const PointerTarget* still = AsActiveTarget(target.lock().get());
    if (still && &still->Object() == hit) Tell(target, &PointerTarget::OnTap);
  }
}

void Pointer::CancelPress() {
  CancelTap();
  list.reset();
  dragging = false;
}

// Unlike CancelPress this keeps the list, so that a drag can go on after its tap is given up.
void Pointer::CancelTap() {
  for (const auto& target : std::exchange(pressed, {})) Tell(target, &PointerTarget::OnPointerExit);
}

void Pointer::Hover(const SceneObject* over) {
  std::vector<std::weak_ptr<Component>> now;
  if (over) {
    for (const auto& component : over->Components()) {
      if (AsActiveTarget(component.get())) now.push_back(component->Weak());
    }
  }
  const auto same = [](const auto& a, const auto& b) { return a.lock() == b.lock(); };
  // Moving within the same object sends no events. Otherwise the old targets are told before the
  // new ones.
  if (std::ranges::equal(now, hovered, same)) return;
  for (const auto& target : std::exchange(hovered, now)) {
    if (const auto alive = target.lock())
      RunGuarded([&] { static_cast<PointerTarget&>(*alive).OnHover(false); });
  }
  for (const auto& target : hovered) {
    if (const auto alive = target.lock())
      RunGuarded([&] { static_cast<PointerTarget&>(*alive).OnHover(true); });
  }
}

bool Pointer::TapBack() {
  const SceneObject* back = LastBack(root);
  if (!back) return false;
  const Vec2 centre = back->ToScreen().ToOuter({});
  // The object must be the topmost hit at its own centre, so one that is covered there, or whose
  // centre is off the design area, is not tapped.
  if (HitTest(centre) != back) return false;
  Press(centre);
  Release(centre);
  return true;
}

// The cast holds because Press sets the list only from a ScrollList. The result is null once that
// list is gone.
ScrollList* Pointer::DraggedList() const { return static_cast<ScrollList*>(list.lock().get()); }

}  // namespace brockwen
