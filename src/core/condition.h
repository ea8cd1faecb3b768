#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "core/progress_types.h"

namespace brockwen {

// A question to the saved progress, asked each time it is read as a bool. Combine with `and`, `or`, `not`.
class Condition final {
 public:
  // Always holds.
  Condition() = default;
  explicit Condition(std::function<bool()> test) : test(std::move(test)) {}

  operator bool() const { return !test || test(); }

  friend Condition operator!(Condition a);
  friend Condition operator&&(Condition a, Condition b);
  friend Condition operator||(Condition a, Condition b);

 private:
  std::function<bool()> test;
};

// Whether the item has ever been in the bar, is there now, or has left it.
Condition Got(ItemTypes item);
Condition Carried(ItemTypes item);
Condition Used(ItemTypes item);
Condition Clear(LogicFlags flag);
// For a flag that keeps an item's number or a position.
Condition Holds(LogicFlags flag, int value);
Condition Holds(LogicFlags flag, ItemTypes item);

// A test of a scene's `world`, or a list of which any must hold.
void ReadValue(const Setting& setting, Condition& condition);

}  // namespace brockwen
