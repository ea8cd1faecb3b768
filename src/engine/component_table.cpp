/*
 * Maps the class names used in scenes to factories, and remembers under which owner each name was
 * added.
 */
#include "engine/component_table.h"

#include <stdexcept>
#include <utility>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {

void ComponentTable::Add(const std::string& name, Factory factory) {
  // A taken name leaves the first factory in place, and owners[name] still tells who added it.
  if (!factories.emplace(name, factory).second) {
    throw std::logic_error("Two component types are named " + name + ", one in " + owners[name] +
                           " and one in " + owner + "; rename one of them.");
  }
  owners[name] = owner;
}

void ComponentTable::AddOwned(const std::string& newOwner, void (*add)(ComponentTable&)) {
  // The previous owner is put back afterwards, so calls can be nested.
  const std::string shared = std::exchange(owner, newOwner);
  add(*this);
  owner = shared;
}

void AddEngineComponents(ComponentTable& table) {
  table.Add<ActionButton, Blocker, CanvasGroup, Fill, Image, Label, ScrollList>();
}

}  // namespace brockwen
