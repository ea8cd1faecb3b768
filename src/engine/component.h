#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/settings.h"

namespace brockwen {

class Canvas;

// What a scene may bind a button to, by name.
using Operations = std::map<std::string, std::function<void()>>;

// A class's name without its namespaces.
std::string NameOf(const std::type_info& type);

// A behaviour of a scene object. Its constructor and Read must not reach for the engine: the packer runs
// both, to check the scene.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object; }

  virtual void Read(Settings&) {}
  virtual void Offer(Operations&) {}
  // Adds what it shows to the frame. Called for every frame; only a frame that differs reaches the screen.
  virtual void Draw(Canvas&) {}

  // The routine ends when the object is deactivated. On an inactive object it is not started.
  RoutineId StartRoutine(Routine routine, RoutineKind kind = RoutineKind::Action);
  // After that many seconds of game time, unless it is stopped like a routine.
  RoutineId CallAfter(double seconds, std::function<void()> call);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Expires with this component.
  std::weak_ptr<Component> Weak();

  // A completion that is dropped when this component is gone by the time it is called.
  template <class Completion>
  auto WhileAlive(Completion completion) {
    return [owner = Weak(), completion = std::move(completion)](auto&&... args) {
      if (!owner.expired()) completion(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // Once, when the whole scene has been read, whether or not the object is active.
  virtual void OnCreate() {}
  // Once, before the first frame in which the object is active; after the first OnActivate.
  virtual void OnStart() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}
  // After ListenToFrames, on every frame in which the object is active. There are frames only while something
  // happens; to have one more, call Engine::RequestFrame.
  virtual void OnFrame() {}

  void ListenToFrames();

 private:
  friend class Engine;
  friend class SceneObject;

  void SetRunning(bool run);

  SceneObject* object = nullptr;
  std::shared_ptr<Component> self;
  bool running = false;
  bool started = false;
};

// Activates or deactivates an object that a scene need not set.
void SetShown(SceneObject* object, bool shown);
void SetShown(Component* component, bool shown);

}  // namespace brockwen
