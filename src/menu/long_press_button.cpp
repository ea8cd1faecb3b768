/*
 * Times a press frame by frame and runs the action once it has lasted long enough.
 */
#include "menu/long_press_button.h"

#include "engine/engine.h"

namespace brockwen {

void LongPressButton::Read(Settings& settings) {
  settings.Required("onLongPress", onLongPress);
  settings.Optional("durationThreshold", durationThreshold);
}

void LongPressButton::OnPointerDown() {
  pressStartedTime = Engine::Current().Time().real;
  isPointerDown = true;
  longPressTriggered = false;
}

void LongPressButton::OnFrame() {
  if (!isPointerDown || longPressTriggered) return;
  Engine& engine = Engine::Current();
  // Keeps frames coming while the finger rests: at 0.5, a press begun at 10.0 fires on the first
  // frame from 10.5 on.
  if (engine.Time().real - pressStartedTime < durationThreshold) return engine.RequestFrame();
  longPressTriggered = true;
  engine.pointer.CancelTap();
  onLongPress();
}

}  // namespace brockwen
