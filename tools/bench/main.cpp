// Measures the real window beside a bare one, and exits non-zero when a goal is missed. Not a test: its times
// mean something only on a quiet machine.

#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/figures.h"
#include "bench/parts.h"
#include "platform/handle.h"
#include "platform/platform.h"
#include "platform/stored_picture.h"

namespace brockwen::bench {
namespace {

using Figures = std::map<std::string, double>;

constexpr int Launches = 9;

// Runs a program that lies beside this one. "launch" is the time from now to its first frame.
Figures RunPart(const std::string& command) {
  const double began = Milliseconds();
  Handle<FILE, pclose> output(popen(("exec ./" + command + " 2>bench.log").c_str(), "r"));
  Figures figures;
  char name[64];
  for (double value = 0; output && std::fscanf(output.get(), "%63s %lf", name, &value) == 2;)
    figures[name] = value;
  if (!output || pclose(output.release()) != 0)
    throw std::runtime_error(command + " failed; bench.log beside this program says why");
  figures["launch"] = figures["firstFrameAt"] - began;
  return figures;
}

// The whole room picture of median size: a fair one to hold the median tap against.
std::string TypicalRoomPicture() {
  const auto package = Package::OpenZipFile(ProgramFolder() / "packages" / Project);
  const auto scene = nlohmann::json::parse(ReadFile(Folders{ProgramFolder(), "", ""}.Scene(Stage)).value());
  std::vector<std::string> files;
  const auto collect = [&](const auto& self, const nlohmann::json& object) -> void {
    if (object.contains("view")) {
      for (const auto& name : object.at("pictures"))
        files.push_back(package->FindPicture(name).Read().value());
    }
    for (const auto& child : object.at("children")) self(self, child);
  };
  collect(collect, scene.at("root"));
  std::erase_if(files, [](const std::string& file) { return !StoredPicture::FromBytes(file).under.empty(); });
  std::ranges::sort(files, {}, &std::string::size);
  return files.at(files.size() / 2);
}

// Keeps every core busy while it lives, as the other work beside a player's game would. Each spinner dies
// with this process, however it ends.
class Spinners final {
 public:
  explicit Spinners(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        volatile unsigned long turns = 0;
        while (true) turns = turns + 1;
      }
      if (pid > 0) pids.push_back(pid);
    }
  }
  Spinners(const Spinners&) = delete;
  Spinners& operator=(const Spinners&) = delete;
  ~Spinners() {
    for (const pid_t pid : pids) kill(pid, SIGKILL);
    for (const pid_t pid : pids) waitpid(pid, nullptr, 0);
  }

 private:
  std::vector<pid_t> pids;
};

class Table final {
 public:
  Table() { fmt::print("{:<42} {:>9} {:>9} {:>9}\n", "", "measured", "floor", "at most"); }

  void Row(const std::string& figure, double measured, std::optional<double> floor, double most) {
    allMet &= measured <= most;
    fmt::print("{:<42} {:>9.1f} {:>9} {:>9.1f}  {}\n", figure, measured,
               floor ? fmt::format("{:.1f}", *floor) : "", most, measured <= most ? "met" : "MISSED");
  }

  bool allMet = true;
};

// Busy, every core has a spinner beside the program and its floor alike, and a tap may cost a little more.
bool MeasureAll(bool busy) {
  const std::optional<Spinners> spinners =
      busy ? std::optional<Spinners>(std::in_place, std::thread::hardware_concurrency()) : std::nullopt;
  const TemporaryFolder scratch;
  UnsyncedDisk().Replace(scratch.Path() / "room.webp", TypicalRoomPicture());
  setenv("ROOM_PICTURE", (scratch.Path() / "room.webp").c_str(), 1);
  std::filesystem::current_path(ProgramFolder());

  // In turns, so that both meet the same machine.
  std::map<std::string, std::vector<double>> samples;
  for (int i = 0; i < Launches; ++i) {
    const Figures launch = RunPart("brockwen-bench launch");
    samples["launch"].push_back(launch.at("launch"));
    const std::string floor =
        fmt::format("brockwen-bench-floor \"$ROOM_PICTURE\" {} {}", launch.at("width"), launch.at("height"));
    for (const auto& [name, value] : RunPart(floor)) samples["floor " + name].push_back(value);
  }
  const double firstFrame = Median(samples["floor launch"]);
  const double picture = Median(samples["floor picture"]);
  const double memory = Median(samples["floor peakMemory"]);
  const Figures idle = RunPart("brockwen-bench idle");
  const Figures played = RunPart("brockwen-bench walkthrough");

  if (busy) fmt::print("with {} spinners beside it\n", std::thread::hardware_concurrency());
  Table table;
  table.Row("launch to the drawn menu, ms", Median(samples["launch"]), firstFrame, 1.5 * firstFrame);
  table.Row("tap to the new picture, median, ms", played.at("tap"), picture, (busy ? 1.5 : 1.3) * picture);
  table.Row(fmt::format("pictures decoded on {} taps back", played.at("returns")),
            played.at("decodedOnReturns"), {}, 0);
  table.Row("game scene loaded and drawn, ms", idle.at("load"), picture, 3 * picture);
  table.Row("idle in the menu, frames", idle.at("menuFrames"), {}, 0);
  table.Row("idle in the menu, % of a core", idle.at("menuLoad"), {}, 1);
  table.Row("idle in a room, frames", idle.at("roomFrames"), {}, 0);
  table.Row("idle in a room, % of a core", idle.at("roomLoad"), {}, 1);
  table.Row("peak memory over the walkthrough, MiB", played.at("peakMemory"), memory, memory + 96);
  // The allocator's heap wavers by less than this, and a picture lost in each round would be many times more.
  table.Row("growth over ten rounds of games, MiB", played.at("growth"), {}, 2);
  return table.allMet;
}

}  // namespace
}  // namespace brockwen::bench

int main(int count, char** arguments) try {
  using namespace brockwen::bench;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    // Again, in a display of its own, with the same arguments.
    std::vector<std::string> words{"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24 -noreset"};
    words.insert(words.end(), arguments, arguments + count);
    std::vector<char*> command;
    for (std::string& word : words) command.push_back(word.data());
    command.push_back(nullptr);
    execvp("xvfb-run", command.data());
    throw std::runtime_error("there is no display, and no xvfb-run");
  }
  // Mixes as a sound card would make it, and spares the ears.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (count == 1) return MeasureAll(false) ? 0 : 1;
  if (count == 2 && std::string_view(arguments[1]) == "--busy") return MeasureAll(true) ? 0 : 1;

  const std::map<std::string, void (*)()> parts{
      {"launch", MeasureLaunch}, {"idle", MeasureLoadingAndIdling}, {"walkthrough", MeasureWalkthrough}};
  if (!parts.contains(arguments[1])) throw std::runtime_error("it takes no arguments, or --busy");
  parts.at(arguments[1])();
} catch (const std::exception& error) {
  fmt::print(stderr, "brockwen-bench: {}\n", error.what());
  return 2;
}
