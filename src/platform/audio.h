#pragma once

#include <string>

namespace brockwen {

// The application's sounds, by name. A name that no sound bears does nothing.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void Play(const std::string& name) = 0;
  virtual void Stop(const std::string& name) = 0;
  virtual void SetMuted(bool muted) = 0;

  // Plays it from its beginning, so that it never overlaps itself. The empty name is silence.
  void Restart(const std::string& name) {
    if (name.empty()) return;
    Stop(name);
    Play(name);
  }
};

}  // namespace brockwen
