/*
 * Takes a tool out of the bar once the flag of each listed job is Clear.
 */
#include "rooms/tool.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/item_manager.h"

namespace brockwen {

void PutAwayWhenDone(ItemTypes tool, std::initializer_list<LogicFlags> jobs) {
  const auto done = [](LogicFlags job) { return DataManager::Instance().IsClearFlag(job); };
  // An empty list counts as done, and would remove the tool at once.
  if (std::ranges::all_of(jobs, done)) ItemManager::Instance().RemoveItem(tool);
}

}  // namespace brockwen
