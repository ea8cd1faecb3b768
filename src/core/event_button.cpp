/*
 * Plays the button's own sound on a tap, then hands its type to the listeners of Clicked.
 */
#include "core/event_button.h"

#include "core/sound_manager.h"

namespace brockwen {

void OrderLogicButton::Read(Settings& settings) {
  settings.Required("buttonType", buttonType);
  settings.Optional("clickSound", clickSound);
}

void OrderLogicButton::OnClicked() {
  SoundManager::Play(clickSound);
  Clicked.Raise(buttonType);
}

}  // namespace brockwen
