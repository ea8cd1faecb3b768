/*
 * Registers the UI's component classes, group by group, in one table.
 */
#include "ui/components.h"

namespace brockwen {

void AddUiComponents(ComponentTable& table) {
  AddTitleComponents(table);
  AddHintComponents(table);
  AddScreenshotComponents(table);
  AddClearDialog(table);
  AddSmallControls(table);
}

}  // namespace brockwen
