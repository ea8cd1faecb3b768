/*
 * Passes sounds by name to the platform's audio, keeping no state.
 */
#include "core/sound_manager.h"

#include "engine/engine.h"

namespace brockwen {

void SoundManager::Play(const std::string& soundType) { Engine::Current().platform.audio.Restart(soundType); }

}  // namespace brockwen
