#include "app/application.h"

namespace brockwen {

Application::Application(Platform& platform, const ComponentTable& components)
    : standIns(platform.services), engine(platform, components) {
  engine.LoadScene(0);
}

}  // namespace brockwen
