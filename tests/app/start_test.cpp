#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/disk.h"

namespace brockwen {
namespace {

TEST(Start, WithoutADisplayItSaysSoInOneLineAndFails) {
  const TemporaryFolder home;
  const std::filesystem::path output = home.Path() / "output";
  // When SDL finds no X server it loses a block of D-Bus's, which the sanitizer would add to the output.
  const std::filesystem::path knownLeaks = home.Path() / "leaks";
  UnsyncedDisk().Replace(knownLeaks, "leak:libdbus-1.so\n");
  for (const char* environment : {"", "DISPLAY=:4321", "SDL_VIDEODRIVER=offscreen"}) {
    SCOPED_TRACE(environment);
    const std::string command = fmt::format(
        "timeout 20 env -i HOME='{}' LSAN_OPTIONS='suppressions={}:print_suppressions=0' {} '{}' >'{}' 2>&1",
        home.Path().string(), knownLeaks.string(), environment, (ProgramFolder() / "brockwen").string(),
        output.string());
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(output).value(), "brockwen: There is no display to open a window on.\n");
  }
}

}  // namespace
}  // namespace brockwen
