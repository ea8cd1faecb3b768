#pragma once

#include <string>

#include "replay/player.h"

namespace brockwen {

// The commands, for a reader.
extern const char ScriptHelp[];

// Throws a ReplayError with name, line and reason when a command fails or the program logs an error.
void RunScript(Player& player, const std::string& script, const std::string& name = "script");

}  // namespace brockwen
