#pragma once

#include <span>
#include <string_view>

#include "engine/component_table.h"

namespace brockwen {

struct GameCode {
  std::string_view projectName;
  void (*addComponents)(ComponentTable&);
};

std::span<const GameCode> AllGames();

// Every type that a scene may name.
const ComponentTable& AllComponents();

}  // namespace brockwen
