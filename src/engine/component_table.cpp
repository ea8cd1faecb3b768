#include "engine/component_table.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {

void AddEngineComponents(ComponentTable& table) {
  table.Add<ActionButton, Blocker, CanvasGroup, Fill, Image, Label, ScrollList>();
}

}  // namespace brockwen
