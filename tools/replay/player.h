#pragma once

#include <functional>
#include <optional>

#include "app/application.h"
#include "core/progress_types.h"
#include "engine/widgets/button.h"
#include "platform/headless/headless.h"
#include "platform/log.h"

namespace brockwen {

// What was asked of the player cannot be done, or is not so.
struct ReplayError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole program without a window, and a finger to work it with. Every tap is a pointer event that goes
// through the ordinary hit test.
class Player final {
 public:
  struct Setup {
    std::filesystem::path data{};     // Default: a fresh temporary folder.
    std::filesystem::path program{};  // Default: the folder of this program.
    Disk* disk = nullptr;
    Screen* screen = nullptr;
    const ComponentTable* components = &AllComponents();
    // Sees the device before the program opens, at each start.
    std::function<void(Headless&)> prepare{};
  };

  Player() : Player(Setup()) {}
  explicit Player(Setup setup);

  // Ends the program where it stands, and starts it again on the same data.
  void Restart();
  // Lets time pass until the program has done all that a player would wait for.
  void Settle();
  void Wait(double seconds);
  // One event and the frame that handles it; no time passes.
  void Send(InputEvent event);

  // These settle afterwards, unless `hurried` is set.
  void Tap(Vec2 point);
  void Tap(const SceneObject& control);
  void Tap(std::string_view name) { Tap(Control(name)); }
  void TapItem(ItemTypes item);
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to);
  // From the menu to that game's title screen.
  void Enter(const std::string& projectName);

  // The controls that are active and switched on, whether or not something covers them.
  std::vector<Button*> Controls();
  // A point at which a tap reaches the object; none when it is covered.
  std::optional<Vec2> PointOn(const SceneObject& object);
  // The one control that can be tapped and has this name, or this end of a path. Throws when there is none.
  const SceneObject& Control(std::string_view name);
  bool CanTap(std::string_view name) { return !Reachable(name).empty(); }
  // Scrolls the menu until the game's cell can be tapped.
  Vec2 FindCell(const std::string& projectName);
  // The texts of the active labels.
  std::vector<std::string> Texts();

  // By the names that the game's scene gives them.
  ItemTypes Item(const std::string& name);
  std::string ItemName(ItemTypes item);
  // The bar's items, without its gaps.
  std::vector<std::string> Bar();

  std::string Screenshot();
  Headless& Device() { return *headless; }
  Engine& Program() { return application->engine; }
  const Folders& DataFolders() const { return folders; }

  LogRecorder log;
  bool hurried = false;
  // A logged error is printed, and the script goes on; else it ends the script.
  bool tolerateErrors = false;
  Event<const InputEvent&> Sending;

 private:
  void SettleUnlessHurried();
  std::vector<const SceneObject*> Reachable(std::string_view name);

  Setup setup;
  TemporaryFolder scratch;
  Folders folders;
  std::unique_ptr<Headless> headless;
  std::unique_ptr<Application> application;
};

}  // namespace brockwen
