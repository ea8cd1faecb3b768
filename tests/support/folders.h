#pragma once

#include <filesystem>

namespace brockwen {

// The checkout that these tests were built from.
std::filesystem::path SourceFolder();

}  // namespace brockwen
