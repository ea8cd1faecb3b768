#pragma once

#include <vector>

#include "core/condition.h"
#include "engine/component.h"

namespace brockwen {

// A game's hint provider.
class OriginalManager : public Component {
 public:
  // Text ids: [hint] or [hint, answer].
  virtual std::vector<int> showHintMessage() const = 0;
};

struct HintStep {
  Condition met;
  int hint;
  int answer = 0;  // 0 for none.
};

// Hints that read as the game's walkthrough: the first step that is not met gives its ids.
class HintTable : public OriginalManager {
 public:
  virtual std::vector<HintStep> Steps() const = 0;

  std::vector<int> showHintMessage() const final;

 protected:
  // The test of the last step, which applies when all before it are met.
  static Condition Finally() { return not Condition(); }
};

}  // namespace brockwen
