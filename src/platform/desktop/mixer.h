#pragma once

#include <SDL_mixer.h>

#include <map>

#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/package.h"

namespace brockwen {

// Plays the sounds of a package. Without a sound device it stays silent.
class Mixer final : public Audio {
 public:
  explicit Mixer(std::shared_ptr<Package> package) : package(std::move(package)) {}
  ~Mixer() override;

  void Play(const std::string& name) override;
  void Stop(const std::string& name) override;
  void SetMuted(bool mute) override;

 private:
  enum class State { Untried, Open, Missing };

  // The device is opened for the first sound, so that it does not hold up the first frame.
  bool OpenDevice();

  std::shared_ptr<Package> package;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> sounds;
  State state = State::Untried;
  bool muted = false;
};

}  // namespace brockwen
