#pragma once

#include "engine/engine.h"

namespace brockwen {

// The whole program on some platform, opened on the menu.
class Application final {
 public:
  explicit Application(Platform& platform);

  Engine engine;
};

}  // namespace brockwen
