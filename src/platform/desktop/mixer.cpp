/*
 * Loads each sound at its first Play and keeps it for the next. The device is opened by the first
 * Play that is not muted.
 */
#include "platform/desktop/mixer.h"

#include <SDL.h>

#include "platform/log.h"

namespace brockwen {

Mixer::~Mixer() {
  // Chunks must be freed before the mixer closes; left to the member's own destruction, they would
  // go after it.
  sounds.clear();
  if (state == State::Open) Mix_CloseAudio();
}

bool Mixer::OpenDevice() {
  // Tried once: a failure is remembered as Missing, so later sounds do not try again.
  if (state == State::Untried) {
    state = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0 ? State::Open : State::Missing;
    if (state == State::Missing) LogInformation("No sound device ({}); playing silently.", SDL_GetError());
  }
  return state == State::Open;
}

void Mixer::Play(const std::string& name) {
  if (muted || !OpenDevice()) return;
  auto& sound = sounds[name];
  if (!sound) {
    const auto bytes = package->Read(Package::SoundEntry(name));
    if (!bytes) return;
    sound.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
  }
  if (sound) Mix_PlayChannel(-1, sound.get(), 0);
}

void Mixer::Stop(const std::string& name) {
  const auto sound = sounds.find(name);
  if (sound == sounds.end()) return;
  for (int channel = 0; channel < MIX_CHANNELS; ++channel) {
    if (Mix_GetChunk(channel) == sound->second.get()) Mix_HaltChannel(channel);
  }
}

void Mixer::SetMuted(bool mute) {
  muted = mute;
  // Halts what is playing now; unmuting does not resume it.
  if (muted && state == State::Open) Mix_HaltChannel(-1);
}

}  // namespace brockwen
