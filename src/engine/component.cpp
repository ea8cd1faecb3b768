/*
 * Links a component to the engine's queues and scheduler, which know it by weak pointer or by
 * reference and never own it. SetRunning is the hinge: it queues the first start, and on stopping
 * it ends the routines.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "platform/handle.h"

namespace brockwen {
namespace {

// The arguments are taken by value because they must live in the coroutine while it waits.
Routine Delayed(double seconds, std::function<void()> call) {
  co_await GameSeconds(seconds);
  call();
}

}  // namespace

std::string NameOf(const std::type_info& type) {
  const Handle<char, std::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  const std::string name = demangled ? demangled.get() : type.name();
  // Without a colon rfind gives npos, and npos + 1 is 0, so the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

RoutineId Component::StartRoutine(Routine routine, RoutineKind kind) {
  if (!object->IsActive()) return {};
  return Engine::Current().scheduler.Start(*this, std::move(routine), kind);
}

RoutineId Component::CallAfter(double seconds, std::function<void()> call) {
  return StartRoutine(Delayed(seconds, std::move(call)), RoutineKind::Ambient);
}

void Component::StopRoutine(RoutineId id) { Engine::Current().scheduler.Stop(id); }

void Component::StopAllRoutines() { Engine::Current().scheduler.StopAllOf(*this); }

std::weak_ptr<Component> Component::Weak() {
  // The deleter does nothing, since the object owns the component. This pointer exists only so
  // that weak pointers expire when the member is destroyed.
  if (!self) self.reset(this, [](Component*) {});
  return self;
}

void Component::ListenToFrames() { Engine::Current().frameListeners.push_back(Weak()); }

void Component::SetRunning(bool run) {
  if (running == run) return;
  running = run;
  if (run) {
    // Queued again if the object was deactivated before its start; the started flag keeps OnStart
    // to one call.
    if (!started) Engine::Current().unstarted.push_back(Weak());
    RunGuarded([this] { OnActivate(); });
  } else {
    StopAllRoutines();
    RunGuarded([this] { OnDeactivate(); });
  }
}

void SetShown(SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(Component* component, bool shown) {
  if (component) component->Object().SetActive(shown);
}

}  // namespace brockwen
