#pragma once

namespace brockwen {

struct EscapeGameUtils {
  static constexpr float FADE_MULTIPLIER = 2;
};

// The save file that says, under each game's title, whether it has been cleared.
inline constexpr char ClearMarksFile[] = "Brockwen";

}  // namespace brockwen
