#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets/image.h"

namespace brockwen {

// How a lock refuses an answer: its sound, and, for the many who play without sound, its dials shaking
// briefly. Every lock refuses this way: the component that judges the lock keeps one, and passes itself,
// since the shake is its routine. A second refusal during the shake begins it again from rest.
class Refusal final {
 public:
  void Refuse(Component& owner, std::vector<SceneObject*> dials,
              const SoundName& sound = SoundName{"incorrect"});

  static constexpr double ShakeSeconds = 0.5;

 private:
  RoutineId shake{};
};

}  // namespace brockwen
