#pragma once

#include <string>
#include <vector>

#include "replay/player.h"

namespace brockwen {

// How to solve a lock from where it stands now.
struct Solution {
  std::string lockName;
  std::vector<std::string> commands;
  // The answer button, which is left to the caller, for some want an item selected. May be null.
  const SceneObject* confirm = nullptr;
};

// The locks that show in the view or the zoomed view. Most are found by their settings: whatever has
// `answers` beside `buttons`, `orderButtons` or `sortParams`, which a game's own lock has too when it reads a
// Combination or an OrderLock. The others are told by components of the view's own object
// (rooms/answer_sheet.h).
std::vector<Solution> SolutionsIn(Player& player, SceneObject& where);

std::string TapCommand(const SceneObject& control);
// The taps on the bar after which this item, or with None no item, is selected.
std::vector<std::string> SelectCommands(Player& player, ItemTypes item);

}  // namespace brockwen
