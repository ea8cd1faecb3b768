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

// The locks that show in the view, found by their settings: whatever has `answers` beside `buttons`,
// `orderButtons` or `sortParams`. A game's own lock is found too when it reads a Combination or an OrderLock.
std::vector<Solution> SolutionsIn(Player& player, SceneObject& view);

std::string TapCommand(const SceneObject& control);
// The taps on the bar after which this item, or with None no item, is selected.
std::vector<std::string> SelectCommands(Player& player, ItemTypes item);

}  // namespace brockwen
