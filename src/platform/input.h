#pragma once

#include <limits>
#include <vector>

#include "platform/geometry.h"

namespace brockwen {

inline constexpr double Forever = std::numeric_limits<double>::infinity();

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerLost,
    Wheel,
    Background,
    Foreground,
    Redraw,
    Back,  // What the way back does, as Escape or a phone's back button asks
    Quit
  };

  Kind kind;
  Vec2 point{};      // In design units.
  float scroll = 0;  // How far a wheel moves the content up, in design units.
};

class Input {
 public:
  virtual ~Input() = default;

  // Sleeps until there is input, Wake is called or the time is up, and returns all that has come.
  virtual std::vector<InputEvent> Wait(double seconds) = 0;
  // May be called from any thread.
  virtual void Wake() = 0;
};

}  // namespace brockwen
