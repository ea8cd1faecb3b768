#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/component.h"

namespace brockwen {

// The component types that a scene may name, each under the name of its class.
class ComponentTable final {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // Throws when a name is taken, as it may be by a class of another game's namespace.
  template <class... Types>
  void Add() {
    (Add(NameOf(typeid(Types)), &Make<Types>), ...);
  }

  // Adds what `add` adds, as the owner's, so that a clash names both owners.
  void AddOwned(const std::string& owner, void (*add)(ComponentTable&));

  const std::map<std::string, Factory>& Factories() const { return factories; }

 private:
  void Add(const std::string& name, Factory factory);

  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

  std::map<std::string, Factory> factories;
  std::map<std::string, std::string> owners;
  std::string owner = "the shared code";
};

void AddEngineComponents(ComponentTable& table);

}  // namespace brockwen
