/*
 * Turns a game's list of steps into the text ids of the hint to show now.
 */
#include "core/original_manager.h"

namespace brockwen {

std::vector<int> HintTable::showHintMessage() const {
  const std::vector<HintStep> steps = Steps();
  // The search leaves out the last step, so when all before it are met that one is taken untested.
  // Steps() must give at least one.
  const auto step =
      std::find_if(steps.begin(), steps.end() - 1, [](const HintStep& each) { return !each.met; });
  return step->answer ? std::vector{step->hint, step->answer} : std::vector{step->hint};
}

}  // namespace brockwen
