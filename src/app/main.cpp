#include <SDL.h>
#include <fmt/core.h>

#include "app/application.h"
#include "platform/desktop/desktop.h"

int main() try {
  brockwen::Desktop desktop(brockwen::DesktopFolders());
  brockwen::Application(desktop.platform).engine.Run();
} catch (const brockwen::AlreadyOpen& error) {
  fmt::print(stderr, "brockwen: {}\n", error.what());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Brockwen",
                           "Brockwen is open already, in another window.\n"
                           "Brockwen はすでに別のウィンドウで開いています。",
                           nullptr);
  return 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "brockwen: {}\n", error.what());
  return 1;
}
