#pragma once

#include "pack/content.h"
#include "platform/package.h"

namespace brockwen::pack {

// Lays all pictures out on labelled sheets, <title>-01.png and on: each picture of each view with its
// overlays and marked hotspots, the view once more with every state that it follows turned on, and then the
// small ones. No component runs, so overlays that the game would hide are drawn too.
void WriteSheets(const Compiled& compiled, const Package::Entries& entries,
                 const std::filesystem::path& folder, const std::string& title);

}  // namespace brockwen::pack
