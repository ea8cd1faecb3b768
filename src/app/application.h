#pragma once

#include "app/components.h"
#include "engine/engine.h"
#include "stand_ins/stand_ins.h"

namespace brockwen {

// The whole program on some platform, opened on the menu.
class Application final {
 public:
  explicit Application(Platform& platform, const ComponentTable& components = AllComponents());

  StandIns standIns;  // First, since the scenes use them until they are destroyed.
  Engine engine;
};

}  // namespace brockwen
