#pragma once

#include "engine/component.h"

namespace brockwen {

// The part of SingletonComponent that is the same for every type.
class SingletonBase : public Component {
 protected:
  using Factory = std::unique_ptr<Component> (*)();

  static void FindOrCreate(Component*& instance, Component* (*find)(SceneObject&), Factory make);
  void Register(Component*& instance, bool isOfType, const std::type_info& type);

  bool dontDestroyObject = true;
};

// A manager, of which one is registered at a time. A second one destroys its own object.
template <class T>
class SingletonComponent : public SingletonBase {
 public:
  // The registered one; else one that the scene holds; else a new one.
  static T& Instance() {
    if (!instance) {
      FindOrCreate(
          instance, [](SceneObject& root) -> Component* { return root.FindBelow<T>(); },
          []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    return static_cast<T&>(*instance);
  }

  static bool Exists() { return instance != nullptr; }

 protected:
  void OnCreate() override { Register(instance, dynamic_cast<T*>(this) != nullptr, typeid(T)); }

  void OnDestroy() override {
    if (IsRegistered()) instance = nullptr;
  }

  bool IsRegistered() const { return instance == this; }

 private:
  static inline Component* instance = nullptr;
};

// A manager that ends with its scene.
template <class T>
class SceneSingleton : public SingletonComponent<T> {
 protected:
  void OnCreate() override {
    this->dontDestroyObject = false;
    SingletonComponent<T>::OnCreate();
  }
};

}  // namespace brockwen
