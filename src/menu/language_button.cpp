/*
 * Sets the chosen language, then fades back into the current scene.
 */
#include "menu/language_button.h"

#include "core/escape_game_utils.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "engine/engine.h"

namespace brockwen {

void LanguageButton::OnClicked() {
  Engine& engine = Engine::Current();
  // A tap during a fade does nothing, so reloads do not stack.
  if (engine.IsFading()) return;
  SoundManager::Play("button");
  EscapeTextManager::Instance().SetLanguage(language);
  engine.FadeToScene(engine.SceneIndex(), OpaqueBlack, EscapeGameUtils::FADE_MULTIPLIER);
}

}  // namespace brockwen
