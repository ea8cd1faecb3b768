#pragma once

#include <functional>
#include <vector>

#include "engine/routine.h"

namespace brockwen {

// An easing bends the share of the time that has passed, from 0 to 1.
using Ease = float (*)(float);

float Linear(float t);
// Out and back to rest within the tween, slowing towards the turn: the out-flash with an overshoot of two.
float OutFlash(float t);

struct Tween {
  float duration = 0;
  std::function<void(float)> apply;  // Gets the eased progress.
  Ease ease = Linear;
  float delay = 0;
};

// Tweens laid out in game time. It plays as a routine, and so stops where it is with its object.
class Sequence final {
 public:
  // After all that is there.
  void Append(Tween tween);
  void AppendInterval(float seconds);
  // Beginning with what was appended last.
  void Join(Tween tween);

  float Duration() const { return duration; }
  // Shows that moment, whichever was shown before.
  void Seek(float seconds) const;

  // Endlessly, each time from the beginning. Start it as an ambient routine.
  static Routine Loop(Sequence sequence);

 private:
  std::vector<Tween> tweens;  // With their delays counted from the beginning.
  float lastAppended = 0;
  float duration = 0;
};

}  // namespace brockwen
