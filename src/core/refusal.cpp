#include "core/refusal.h"

#include <cmath>
#include <numbers>

#include "core/sound_manager.h"
#include "engine/engine.h"

namespace brockwen {
namespace {

// The dials go back to rest however the shake ends, also when their view is left in the middle of it.
struct AtRest {
  ~AtRest() {
    for (std::size_t i = 0; i < dials.size(); ++i) dials[i]->transform.origin = rest[i];
  }

  std::vector<SceneObject*> dials;
  std::vector<Vec2> rest;
};

Routine Shake(std::vector<SceneObject*> dials) {
  constexpr float Reach = 14;  // Units either way: plain at a glance on a phone.
  // Two and a half swings: a shot every quarter second still finds the dials out of place.
  constexpr float Swings = 2.5F;
  AtRest atRest{std::move(dials), {}};
  for (const SceneObject* dial : atRest.dials) atRest.rest.push_back(dial->transform.origin);
  const FrameTime& time = Engine::Current().Time();
  const double began = time.game;
  for (double passed = 0; passed < Refusal::ShakeSeconds; passed = time.game - began) {
    const double share = passed / Refusal::ShakeSeconds;
    const float offset =
        Reach * static_cast<float>(std::sin(share * Swings * 2 * std::numbers::pi) * (1 - share));
    for (std::size_t i = 0; i < atRest.dials.size(); ++i) {
      atRest.dials[i]->transform.origin = atRest.rest[i] + Vec2{offset, 0};
    }
    co_await NextFrame();
  }
}

}  // namespace

void Refusal::Refuse(Component& owner, std::vector<SceneObject*> dials, const SoundName& sound) {
  SoundManager::Play(sound);
  owner.StopRoutine(shake);
  std::erase(dials, nullptr);
  if (dials.empty() || !owner.Object().IsActive()) return;
  shake = owner.StartRoutine(Shake(std::move(dials)));
}

}  // namespace brockwen
