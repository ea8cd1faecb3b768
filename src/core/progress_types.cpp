/*
 * Turns the names and numbers in a scene's settings into enum values.
 */
#include "core/progress_types.h"

namespace brockwen {

// The enum counts from 0, so number 1 becomes 0, Item001.
void ReadValue(const Setting& setting, ItemTypes& item) {
  item = ItemTypes{setting.Numbered("Item", 100) - 1};
}

void ReadValue(const Setting& setting, LogicFlags& flag) {
  flag = LogicFlags{setting.Numbered("LogicFlag", 100) - 1};
}

// Choice gives a position from 0; adding 1 skips None, so "1" becomes OrderButton1.
void ReadValue(const Setting& setting, OrderButtonTypes& button) {
  button = OrderButtonTypes{setting.Choice({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) + 1};
}

}  // namespace brockwen
