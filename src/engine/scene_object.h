#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace brockwen {

class Component;

// A box in the scene's tree, with the components that give it a look and a behaviour.
class SceneObject final {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();

  // Whether it and all above it are switched on.
  bool IsActive() const { return activeSelf && created && (!parent || parent->IsActive()); }
  bool IsActiveSelf() const { return activeSelf; }
  void SetActive(bool active);

  SceneObject* Parent() const { return parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  SceneObject& Add(std::unique_ptr<SceneObject> child);
  Component& Add(std::unique_ptr<Component> component);

  // Whether it is that object or lies below it.
  bool IsWithin(const SceneObject& other) const {
    return this == &other || (parent && parent->IsWithin(other));
  }
  // The names from the top down, with slashes between.
  std::string Path() const;
  // From its own box, whose centre is (0, 0), to the screen.
  Transform ToScreen() const { return parent ? parent->ToScreen().Nest(transform) : transform; }
  // What the compiled scene says of it; null for an object that code made.
  const nlohmann::json* Definition() const { return definition.get(); }

  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // At or below this object, active or not.
  template <class T>
  T* FindBelow() const {
    if (T* own = Find<T>()) return own;
    for (const auto& child : children) {
      if (T* found = child->FindBelow<T>()) return found;
    }
    return nullptr;
  }

  // Visits this object and all below it, from back to front.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEach(visit);
  }

  std::string name;
  std::string tag;
  Transform transform;  // Its origin is this object's centre, measured from its parent's.
  Vec2 size;
  bool takesInput = true;      // When false, neither it nor anything below it takes a tap.
  bool clipsChildren = false;  // Nothing below it shows or takes a tap outside its box.
  bool pressed = false;        // Drawn a little smaller and darker.

 private:
  friend class Engine;
  friend class SceneReader;

  void UpdateComponents();
  std::unique_ptr<SceneObject> Detach();

  std::shared_ptr<const nlohmann::json> definition;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  bool activeSelf = true;
  bool created = false;
  bool doomed = false;
};

}  // namespace brockwen
