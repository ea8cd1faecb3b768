#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#include "app/application.h"
#include "platform/desktop/desktop.h"

int main() try {
  brockwen::Desktop desktop(brockwen::DesktopFolders());
  brockwen::Application(desktop.platform).engine.Run();
  // The scene has been left and the last saves written. What remains, letting go of the sound device, the
  // window and a download under way, only takes time, and whoever closed the window or ended the program
  // waits for none of it.
  std::_Exit(0);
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
