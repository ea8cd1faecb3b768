#include "app/application.h"

#include "app/components.h"

namespace brockwen {

Application::Application(Platform& platform)
    : standIns(platform.services), engine(platform, AllComponents()) {
  engine.LoadScene(0);
}

}  // namespace brockwen
