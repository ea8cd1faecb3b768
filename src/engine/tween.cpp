/*
 * Lays tweens on one timeline and can show its state at a chosen moment. Append and Join fix each
 * delay from the beginning, so Seek needs no memory of earlier calls, and Loop seeks once per
 * frame.
 */
#include "engine/tween.h"

#include <ranges>

#include "engine/engine.h"

namespace brockwen {

float Linear(float t) { return t; }

float OutFlash(float t) {
  const float out = 1 - std::abs(2 * t - 1);
  return out * (2 - out);
}

void Sequence::Append(Tween tween) {
  lastAppended = duration;
  Join(std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
  lastAppended = duration;
  duration += seconds;
}

void Sequence::Join(Tween tween) {
  // After a first append of 2 s, a joined tween of 3 s also starts at 0, and the next append
  // starts at 3.
  tween.delay += lastAppended;
  duration = std::max(duration, tween.delay + tween.duration);
  tweens.push_back(std::move(tween));
}

void Sequence::Seek(float seconds) const {
  // What lies ahead is undone first, so that what has begun has the last word.
  for (const Tween& tween : tweens | std::views::reverse) {
    if (seconds < tween.delay) tween.apply(tween.ease(0));
  }
  for (const Tween& tween : tweens) {
    const float passed = seconds - tween.delay;
    // A tween of no length goes straight to 1, without a division by zero.
    if (passed >= 0) tween.apply(tween.ease(passed < tween.duration ? passed / tween.duration : 1));
  }
}

Routine Sequence::Loop(Sequence sequence) {
  const FrameTime& time = Engine::Current().Time();
  const double began = time.game;
  // An empty sequence ends here, as fmod by zero gives no number.
  while (sequence.duration > 0) {
    sequence.Seek(static_cast<float>(std::fmod(time.game - began, sequence.duration)));
    co_await NextFrame();
  }
}

}  // namespace brockwen
