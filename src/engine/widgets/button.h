#pragma once

#include "engine/pointer.h"

namespace brockwen {

// A control that is tapped. It looks pressed under a finger, and under a pointer that hovers.
class Button : public PointerTarget {
 public:
  // A smaller control takes taps as if it were this large.
  static constexpr float SmallestReach = 88;

  virtual void OnClicked() = 0;

  bool TakesPointer() const final { return interactable; }
  Vec2 Reach() const final {
    return {std::max(Object().size.x, SmallestReach), std::max(Object().size.y, SmallestReach)};
  }

  bool interactable = true;

 protected:
  // So that it does not come back looking pressed.
  void OnDeactivate() override { Object().pressed = false; }

 private:
  void OnHover(bool over) final { Object().pressed = over; }
  void OnPointerDown() final { Object().pressed = true; }
  void OnPointerUp() final { Object().pressed = false; }
  void OnPointerExit() final { Object().pressed = false; }
  void OnTap() final { OnClicked(); }
};

// A button that the scene binds to operations.
class ActionButton final : public Button {
 public:
  void Read(Settings& settings) override;
  void OnClicked() override;

 private:
  Action onClick;
  SoundName sound;
};

// Takes every tap that reaches it, so that nothing under it does.
class Blocker final : public PointerTarget {};

// Lets code switch off the taps of all that lies below it in the tree.
class CanvasGroup final : public Component {
 public:
  void SetTakesInput(bool takes) { Object().takesInput = takes; }
};

}  // namespace brockwen
