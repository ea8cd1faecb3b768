#pragma once

#include <string>

namespace brockwen {

class SoundManager final {
 public:
  // From its beginning, so a sound never overlaps itself. The empty name plays nothing.
  static void Play(const std::string& soundType);
};

}  // namespace brockwen
