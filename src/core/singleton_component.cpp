/*
 * Holds the untyped half of the singletons: finding or making the one instance, and registering
 * it.
 */
#include "core/singleton_component.h"

#include "engine/engine.h"
#include "platform/log.h"

namespace brockwen {

void SingletonBase::FindOrCreate(Component*& instance, Component* (*find)(SceneObject&), Factory make) {
  Engine& engine = Engine::Current();
  instance = find(engine.Root());
  if (!instance) engine.CreateObject(make(), [&](Component& made) { instance = &made; });
}

void SingletonBase::Register(Component*& instance, bool isOfType, const std::type_info& type) {
  if (!isOfType) LogError("{} is not assignable to {}.", NameOf(typeid(*this)), NameOf(type));
  // FindOrCreate may have set `instance` to this very component already, so only a different one
  // counts as a second.
  if (!isOfType || (instance && instance != this)) return Engine::Current().Destroy(Object());
  instance = this;
  // SceneSingleton clears dontDestroyObject before it calls here; later would be too late.
  if (dontDestroyObject) Engine::Current().KeepAcrossScenes(Object());
}

}  // namespace brockwen
