/*
 * A click restarts the sound and then runs the action that the scene has bound.
 */
#include "engine/widgets/button.h"

#include "engine/engine.h"

namespace brockwen {

void ActionButton::Read(Settings& settings) {
  settings.Required("onClick", onClick);
  settings.Optional("sound", sound);
}

void ActionButton::OnClicked() {
  Engine::Current().platform.audio.Restart(sound);
  onClick();
}

}  // namespace brockwen
