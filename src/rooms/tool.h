#pragma once

#include <initializer_list>

#include "core/progress_types.h"

namespace brockwen {

// A tool with several jobs, each a use that leaves it in the bar and saves a flag of its own. It goes from
// the bar with the last of them, in whatever order they come, while that use's frames play. Call it after
// each of its uses, whether the use happened or not.
void PutAwayWhenDone(ItemTypes tool, std::initializer_list<LogicFlags> jobs);

}  // namespace brockwen
