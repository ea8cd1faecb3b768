#pragma once

#include <istream>
#include <string>

#include "replay/player.h"

namespace brockwen {

// The commands, for a reader.
extern const char ScriptHelp[];

// Throws a ReplayError with name, line and reason when a command fails or the program logs an error.
void RunScript(Player& player, const std::string& script, const std::string& name = "script");
// The same, a line at a time as the lines come, so that another program can play through a pipe.
void RunScript(Player& player, std::istream& lines, const std::string& name);

}  // namespace brockwen
