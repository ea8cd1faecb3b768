#include "engine/component_table.h"

#include <stdexcept>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {

void ComponentTable::Add(const std::string& name, Factory factory) {
  if (!factories.emplace(name, factory).second) {
    throw std::logic_error("Two component types are named " + name + "; rename one of them.");
  }
}

void AddEngineComponents(ComponentTable& table) {
  table.Add<ActionButton, Blocker, CanvasGroup, Fill, Image, Label, ScrollList>();
}

}  // namespace brockwen
