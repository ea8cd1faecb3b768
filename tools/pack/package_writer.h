#pragma once

#include "pack/content.h"
#include "platform/package.h"

namespace brockwen::pack {

// Draws the pictures and makes the sounds, on all cores, showing its progress under `title`. What an earlier
// run left in the cache folder is used again, and what is no longer needed is removed from it. `drawing`
// names the code and libraries that draw, and is part of the key of each file in the cache.
Package::Entries MakeEntries(const Compiled& compiled, const std::filesystem::path& cacheFolder,
                             const std::string& title, const std::string& drawing);

void WriteZip(const Package::Entries& entries, const std::filesystem::path& path);

}  // namespace brockwen::pack
