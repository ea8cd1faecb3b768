#include <fmt/core.h>

#include "app/application.h"
#include "platform/desktop/desktop.h"

int main() try {
  brockwen::Desktop desktop(brockwen::DesktopFolders());
  brockwen::Application(desktop.platform).engine.Run();
} catch (const std::exception& error) {
  fmt::print(stderr, "brockwen: {}\n", error.what());
  return 1;
}
