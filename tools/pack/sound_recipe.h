#pragma once

#include <filesystem>
#include <string>

namespace brockwen::pack {

// Has sox make the sound, and returns it as a WAV file.
std::string MakeSound(const std::filesystem::path& recipe);

}  // namespace brockwen::pack
