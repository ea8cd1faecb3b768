/*
 * Keeps a tree in which each parent owns its children and components, while raw pointers lead back
 * up. Switching an object passes the new state to its components first, then down through the
 * children. Detach hands the ownership back to the caller.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/component.h"

namespace brockwen {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Defined here, where Component is a complete type that its unique_ptr can delete.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  UpdateComponents();
}

// A handler may switch objects or add children on the way, hence the indices, and the question asked anew.
void SceneObject::UpdateComponents() {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->SetRunning(IsActive());
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->activeSelf) children[i]->UpdateComponents();
  }
}

SceneObject& SceneObject::Add(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  component->object = this;
  return *components.emplace_back(std::move(component));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
  // Moved out before the erase, which would otherwise destroy this object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

std::string SceneObject::Path() const {
  return parent && !parent->name.empty() ? parent->Path() + "/" + name : name;
}

}  // namespace brockwen
