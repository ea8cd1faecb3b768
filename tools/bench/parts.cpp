/*
 * Takes the benchmark's figures in the real window and prints them for the process that started
 * this one. WatchedScreen passes each call on to the window and raises Presented after a frame,
 * and the measurements subscribe to that to count or time frames. Launch, loading and idling run
 * the whole application in RealRun on the real clock, while the walkthrough drives a Player.
 */
#include "bench/parts.h"

#include <thread>

#include "menu/stages.h"

#include <malloc.h>

#include <ctime>
#include <set>

#include "bench/figures.h"
#include "core/asset_manager.h"
#include "core/room_manager.h"
#include "engine/widgets/image.h"
#include "platform/desktop/desktop.h"
#include "replay/script.h"

namespace brockwen::bench {
namespace {

constexpr int Rounds = 10;
constexpr double IdleMilliseconds = 3000;

// The window, telling of each frame once it is on the screen.
class WatchedScreen final : public Screen {
 public:
  explicit WatchedScreen(Window& window) : window(window) {}

  // The event comes after the window's own call, so a time taken by a subscriber includes the
  // drawing.
  void Present(const Frame& frame) override {
    window.Present(frame);
    Presented.Raise();
  }
  Vec2 SizeInPixels() override { return window.SizeInPixels(); }
  std::string CapturePng(const Rect& pixels) override { return window.CapturePng(pixels); }
  void ReleaseUnusedPictures() override { window.ReleaseUnusedPictures(); }
  float TextWidth(const std::string& text, Font font) override { return window.TextWidth(text, font); }

  Event<> Presented;

 private:
  Window& window;
};

// The program as it really runs, but on data of its own.
struct RealRun {
  // The order of these members matters: each is built from those above it, from the scratch folder
  // up to the application, and they are destroyed in reverse, so the folder goes last.
  TemporaryFolder scratch;
  Folders folders{ProgramFolder(), scratch.Path() / "data", scratch.Path() / "cache"};
  Desktop desktop{folders};
  WatchedScreen screen{desktop.window};
  Platform platform{folders,        desktop.common, desktop.disk, desktop.device,
                    desktop.window, screen,         desktop.mixer};
  Application application{platform};
  Engine& engine = application.engine;
};

void RunFor(Engine& engine, double milliseconds) {
  // Each frame is handed the seconds that remain, 0.5 when 500 ms are left. The clock can pass the
  // end between the loop's test and the subtraction, hence the floor of 0.
  const double end = Milliseconds() + milliseconds;
  while (Milliseconds() < end) engine.RunFrame(std::max(0.0, end - Milliseconds()) / 1000);
}

void MeasureIdling(RealRun& run, const std::string& place) {
  while (!run.engine.IsSettled()) run.engine.RunFrame();
  // Half a second more lets late frames pass before the counting starts.
  RunFor(run.engine, 500);
  int frames = 0;
  const Subscription counting = run.screen.Presented.Subscribe([&] { ++frames; });
  // This clock counts the processor time of the whole process, its other threads included, and not
  // the time that passes.
  const std::clock_t began = std::clock();
  RunFor(run.engine, IdleMilliseconds);
  Report((place + "Frames").c_str(), frames);
  // With 30 ms of processor time in the 3000 ms this gives 1, in per cent of one core.
  Report((place + "Load").c_str(), 100.0 * (std::clock() - began) / CLOCKS_PER_SEC * 1000 / IdleMilliseconds);
}

// Empty outside a room. MeasureTaps() has the empty name among the seen from the start, so such
// frames are never timed.
std::string RoomPicture(Player& player) {
  if (!RoomManager::Exists() || RoomManager::Instance().GetCurrentRoom().empty()) return "";
  return player.Program().FindByName(RoomManager::Instance().GetCurrentRoom())->Find<Image>()->picture.Name();
}

// From the lifting of the finger, for each picture that the walkthrough sees for the first time.
void MeasureTaps(Player& player, WatchedScreen& screen) {
  std::vector<double> times;
  std::set<std::string> seen{""};
  double liftedAt = 0;
  const Subscription lifting = player.Sending.Subscribe([&](const InputEvent& event) {
    // Any other event sets this to 0, so time runs only if the last event before a frame was a
    // lift.
    liftedAt = event.kind == InputEvent::Kind::PointerUp ? Milliseconds() : 0;
  });
  const Subscription showing = screen.Presented.Subscribe([&] {
    const double now = Milliseconds();
    // The insertion stands first so that a picture counts as seen even when no lift led to it, as
    // on entering the game.
    if (seen.insert(RoomPicture(player)).second && liftedAt > 0) times.push_back(now - liftedAt);
    liftedAt = 0;
  });

  const auto walkthrough = std::filesystem::path(GAMES_FOLDER) / Project / "walkthrough.txt";
  RunScript(player, ReadFile(walkthrough).value(), walkthrough);
  // Median() throws when the list is empty, so a walkthrough that timed nothing fails instead of
  // reporting a figure.
  Report("tap", Median(times));
}

// From each of four walls into each of its close-ups, and back.
void MeasureReturns(Player& player, const Window& window) {
  int returns = 0;
  int decoded = 0;
  for (int wall = 0; wall < 4; ++wall, player.Tap("left")) {
    for (const Button* control : player.Controls()) {
      if (!dynamic_cast<const ZoomButton*>(control)) continue;
      const std::string from = RoomManager::Instance().GetCurrentRoom();
      player.Tap(control->Object());
      // Read after the close-up has opened, so that only pictures decoded on the way back are
      // counted.
      const int before = window.DecodedPictures();
      player.Tap("down");
      // Only a close-up that one tap leaves is counted. From a deeper one the loop below goes on
      // down, so that the next control is again tapped from its own wall.
      if (RoomManager::Instance().GetCurrentRoom() == from) {
        decoded += window.DecodedPictures() - before;
        ++returns;
      }
      while (RoomManager::Instance().GetCurrentRoom() != from) player.Tap("down");
    }
  }
  Report("returns", returns);
  Report("decodedOnReturns", decoded);
}

}  // namespace

// The time of the first frame is reported as it stands on the shared clock; the starting process
// subtracts the moment at which it launched this one. The size goes to the floor program, whose
// window is to match.
void MeasureLaunch() {
  RealRun run;
  run.engine.RunFrame();
  Report("firstFrameAt", Milliseconds());
  Report("width", run.screen.SizeInPixels().x);
  Report("height", run.screen.SizeInPixels().y);
}

void MeasureLoadingAndIdling() {
  RealRun run;
  // From the first sound on, a mixer runs.
  run.platform.audio.Play("button");
  MeasureIdling(run, "menu");

  std::vector<double> loads;
  for (int round = 0; round < 5; ++round) {
    // Each round starts from the menu scene without a bundle, and lets its frames pass before the
    // clock starts.
    AssetManager::Instance().SetBundle(nullptr);
    run.engine.LoadScene(0);
    RunFor(run.engine, 100);
    const double began = Milliseconds();
    // The subscription ends with the round, in which one frame is run after it. The sample
    // therefore spans fetching the package, loading the scene and drawing it.
    const Subscription timing =
        run.screen.Presented.Subscribe([&] { loads.push_back(Milliseconds() - began); });
    const auto request = run.platform.packages.Fetch(
        std::string("packages/") + Project, PackageLabel(Project, FindStage(Project)->assetVersion), 0, 0);
    while (!request->IsDone()) std::this_thread::yield();
    AssetManager::Instance().SetBundle(request->Outcome().package);
    run.engine.LoadScene(Stage);
    run.engine.RunFrame(0);
  }
  Report("load", Median(loads));

  run.engine.FindByName("start")->Find<Button>()->OnClicked();
  MeasureIdling(run, "room");
}

// On the virtual clock, so that animations take no time; the drawing and the saving are real.
void MeasureWalkthrough() {
  Window window(DesktopFolders().Fonts());
  WatchedScreen screen(window);
  Disk disk;
  // The player is given pointers to the disk and the screen, so both are declared before it and
  // outlive it.
  Player player({.disk = &disk, .screen = &screen});
  RunScript(player, fmt::format("enter {}\ntap start", Project));
  MeasureReturns(player, window);
  // The returns have left a game in progress. Its data must go before the restart, so that the
  // walkthrough begins with a new game.
  std::filesystem::remove_all(player.DataFolders().data);
  player.Restart();
  MeasureTaps(player, screen);
  // Read before the rounds below, so the peak covers the returns and the walkthrough alone.
  Report("peakMemory", MemoryInMiB("VmHWM:"));

  // The first rounds fill the caches.
  std::vector<double> memory;
  player.Tap("toMenu");
  for (int round = 0; round < 2 + Rounds; ++round) {
    // Passing through another game makes each round leave the measured one and enter it anew.
    for (const char* project : {"nessaby", Project}) {
      RunScript(player,
                fmt::format("enter {}\ntap continue\ntap left x3\ntap home\ntap closeAd\ntap menu", project));
    }
    // Free space in the heap comes and goes by several MiB, and is not what is looked for here.
    malloc_trim(0);
    memory.push_back(MemoryInMiB("VmRSS:"));
  }
  // The larger of the first two rounds is the base: 200, 205 and at last 206 MiB give a growth of
  // 1.
  Report("growth", memory.back() - std::max(memory[0], memory[1]));
}

}  // namespace brockwen::bench
