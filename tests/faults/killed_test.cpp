// The programs that the build makes, each as a process of its own, ended without warning.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <random>
#include <set>
#include <thread>

#include "faults/saved_progress.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// In a process group of its own, all of which ends with this.
class Process final {
 public:
  explicit Process(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const int error = posix_spawnp(&id, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error) throw std::system_error(error, std::generic_category(), words[0]);
  }
  Process(const Process&) = delete;

  ~Process() {
    if (id) kill(-id, SIGKILL);
    Wait();
  }

  // Its exit status.
  int Wait() {
    int status = 0;
    if (id) waitpid(std::exchange(id, 0), &status, 0);
    return status;
  }

 private:
  pid_t id = 0;
};

template <class Condition>
bool Soon(Condition holds) {
  for (const auto end = Clock::now() + 120s; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
    if (holds()) return true;
  }
  return false;
}

TEST(Killed, AtAnyMomentOfAWalkthroughTheSaveLoadsAndAgreesWithItself) {
  const auto play = [](const TemporaryFolder& data) {
    return std::vector<std::string>{ProgramFolder() / "brockwen-replay", "--data-dir", data.Path(),
                                    SourceFolder() / "content/games/ruvenna/walkthrough.txt"};
  };
  const auto save = [](const TemporaryFolder& data) { return data.Path() / "saves/ruvenna.json"; };
  const TemporaryFolder whole;
  ASSERT_EQ(Process(play(whole)).Wait(), 0);
  const int allItems = ExpectSoundSave(save(whole));

  std::mt19937 random;
  std::set<int> stages;
  for (int round = 0; round < 25; ++round) {
    const TemporaryFolder data;
    {
      // Watching the file grow spreads the kills over the game on a machine of any speed, and reads it while
      // it is being replaced.
      const Process process(play(data));
      const int items = random() % allItems;
      ASSERT_TRUE(Soon([&] { return exists(save(data)) && ExpectSoundSave(save(data)) >= items; }));
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    }
    stages.insert(ExpectSoundSave(save(data)));
    Player player({.data = data.Path()});
    RunScript(player, "enter ruvenna\ntap continue\nexpect control home");
    EXPECT_THAT(player.log.Take(LogLevel::Warning), testing::IsEmpty());
  }
  EXPECT_GT(stages.size(), 5u) << "the kills did not fall inside the walkthrough";
}

// The one test of the real window: its mouse takes Ruvenna's hoe, and the hoe outlasts a kill.
TEST(Killed, InTheRealWindowWhatAClickTookIsOnDisk) {
  // The screen is of such a size that the window opens with one pixel to a unit, 32 pixels down.
  std::string clicks;
  {
    Player player;
    const Subscription noting = player.Sending.Subscribe([&](const InputEvent& event) {
      if (event.kind != InputEvent::Kind::PointerUp) return;
      clicks += fmt::format("xdotool mousemove {:.0f} {:.0f} click 1; ", event.point.x, event.point.y + 32);
      clicks +=
          player.Program().SceneIndex() == 0 ? "until [ -f \"$1/ruvenna.json\" ]; do sleep 0.1; done; " : "";
    });
    RunScript(player, "enter ruvenna\ntap start\ntap left x2\ntap hoe");
  }
  const TemporaryFolder home;
  const auto saves = home.Path() / "brockwen/saves";
  const std::string session =
      "\"$0\" & until [ -f \"$1/selected_language.json\" ]; do sleep 0.1; done; " + clicks +
      "until grep -q 'item_belonging.:.0' \"$1/ruvenna.json\"; do sleep 0.1; done; kill -9 $!";
  Process window({"env", "XDG_DATA_HOME=" + home.Path().string(), "SDL_AUDIODRIVER=dummy", "timeout",
                  "--foreground", "120", "xvfb-run", "-a", "-s", "-screen 0 720x1344x24 -noreset", "sh", "-c",
                  session, ProgramFolder() / "brockwen", saves});
  EXPECT_EQ(window.Wait(), 0);
  EXPECT_EQ(ExpectSoundSave(saves / "ruvenna.json"), 1);
}

}  // namespace
}  // namespace brockwen
