/*
 * Works the whole program on a virtual device. Each action becomes input events, Send hands them
 * over one at a time with a frame after each, and Settle then runs frames until the program is at
 * rest. Controls are found by walking the active scene objects and asking the program's own hit
 * test, so a covered control cannot be tapped. The device has to outlive the application that is
 * built on it, which sets the order of steps in Restart.
 */
#include "replay/player.h"

#include <fmt/format.h>
#include <strings.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_list.h"

namespace brockwen {
namespace {

using Kind = InputEvent::Kind;

// In seconds of the virtual clock, so time spent on a download does not count towards it.
constexpr double LongestSettling = 120;

// The components of the active objects, leaving out those whose input is switched off if asked to.
template <class T>
void Collect(const SceneObject& object, bool onlyTakingInput, std::vector<T*>& found) {
  // An object that fails here hides its whole subtree, whatever the state of its children.
  if (!object.IsActiveSelf() || (onlyTakingInput && !object.takesInput)) return;
  if (T* component = object.Find<T>()) found.push_back(component);
  for (const auto& child : object.Children()) Collect(*child, onlyTakingInput, found);
}

// Lists an object before its children, and the children in their order, so the first one found is
// the first in the scene tree.
template <class T>
std::vector<T*> Active(const SceneObject& root, bool onlyTakingInput = false) {
  std::vector<T*> found;
  Collect(root, onlyTakingInput, found);
  return found;
}

}  // namespace

// The folders are made from `setup` and `scratch`, which are declared before them and so exist
// already.
Player::Player(Setup given)
    : setup(std::move(given)),
      folders{setup.program.empty() ? ProgramFolder() : setup.program,
              setup.data.empty() ? scratch.Path() / "data" : setup.data, scratch.Path() / "cache"} {
  Restart();
}

// The language is read from the old device before that goes, and is "English" at the first start.
// The application is dropped before its device is replaced. `prepare` runs after the language is
// set and before the program opens, so it can still change the device.
void Player::Restart() {
  const std::string language = headless ? headless->device.language : "English";
  application.reset();
  headless = std::make_unique<Headless>(folders, setup.disk, setup.screen);
  headless->device.language = language;
  if (setup.prepare) setup.prepare(*headless);
  application = std::make_unique<Application>(headless->platform, *setup.components);
  Settle();
}

void Player::Settle() {
  const double limit = headless->device.Seconds() + LongestSettling;
  // Downloads are looked at anew in each round, since a frame may start one.
  while (true) {
    // A download takes real time, for which the virtual clock stands still.
    while (headless->platform.packages.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (Program().IsSettled()) return;
    if (headless->device.Seconds() > limit) throw ReplayError("the program does not come to rest");
    Program().RunFrame();
  }
}

void Player::SettleUnlessHurried() {
  if (!hurried) Settle();
}

// The rest is taken from the clock after each frame, not from a sum of steps, so it does not
// matter how long a frame lasted. The tiny bound keeps a rounding remainder from costing another
// frame. Zero seconds run no frame at all.
void Player::Wait(double seconds) {
  const double end = headless->device.Seconds() + seconds;
  for (double left = seconds; left > 1e-9; left = end - headless->device.Seconds()) Program().RunFrame(left);
}

void Player::Send(InputEvent event) {
  // Listeners hear of the event before the program does, while the screen is still as it was.
  Sending.Raise(event);
  headless->device.Send(event);
  Program().RunFrame();
}

void Player::Tap(Vec2 point) { Hold(point, 0); }

void Player::Tap(const SceneObject& control) {
  const auto point = PointOn(control);
  if (!point) throw ReplayError(fmt::format("no tap reaches {}", control.Path()));
  Tap(*point);
}

void Player::TapItem(ItemTypes item) {
  for (const ItemButton* slot : Active<ItemButton>(Program().Root())) {
    if (slot->GetItemType() == item) return Tap(slot->Object());
  }
  throw ReplayError(
      fmt::format("the bar does not show {}; it holds [{}]", ItemName(item), fmt::join(Bar(), ", ")));
}

// Down and up get a frame each through Send, so even a tap, which holds for 0 seconds, is seen as
// two separate events.
void Player::Hold(Vec2 point, double seconds) {
  Send({Kind::PointerDown, point});
  Wait(seconds);
  Send({Kind::PointerUp, point});
  SettleUnlessHurried();
}

void Player::Drag(Vec2 from, Vec2 to) {
  // Ten moves 0.02 seconds apart make a stroke of about 0.2 seconds. From x = 100 to x = 200 they
  // go to 110, 120 and so on up to 200, so the finger is at its goal before it lifts.
  constexpr int Steps = 10;
  Send({Kind::PointerDown, from});
  for (int step = 1; step <= Steps; ++step) {
    Wait(0.02);
    Send({Kind::PointerMove, from + (to - from) * (static_cast<float>(step) / Steps)});
  }
  Send({Kind::PointerUp, to});
  SettleUnlessHurried();
}

Vec2 Player::FindCell(const std::string& projectName) {
  const auto lists = Active<ScrollList>(Program().Root());
  if (lists.empty()) throw ReplayError("the menu is not on the screen");
  const ScrollList& list = *lists.front();
  for (const float scroll : {600, -600}) {
    // The cells in view are tried before each scroll. The loop goes on while the offset differs
    // from that of the round before; once a scroll changes nothing, this end is reached and the
    // other direction has its turn.
    for (float before = -1; std::exchange(before, list.Offset()) != list.Offset();) {
      for (const Label* label : Active<Label>(list.Object())) {
        const Vec2 point = label->Object().ToScreen().origin;
        const SceneObject* hit = Program().pointer.HitTest(point);
        // A hit on the bare list, or on something that lies over it, is no cell.
        const bool onCell = hit && hit != &list.Object() && hit->IsWithin(list.Object());
        if (onCell && strcasecmp(label->Text().c_str(), projectName.c_str()) == 0) return point;
      }
      Send({Kind::Wheel, list.Object().ToScreen().origin, scroll});
      Settle();
    }
  }
  throw ReplayError(fmt::format("no cell of the menu can be tapped for {}", projectName));
}

void Player::Enter(const std::string& projectName) {
  Tap(FindCell(projectName));
  // Scene 0 after settling means that the menu never gave way. A hurried tap has not waited for
  // the change, so nothing can be told yet.
  if (!hurried && Program().SceneIndex() == 0) {
    throw ReplayError(
        fmt::format("{} did not open: {}", projectName, fmt::join(log.Take(LogLevel::Warning), "; ")));
  }
}

std::vector<Button*> Player::Controls() {
  std::vector<Button*> controls = Active<Button>(Program().Root(), /*onlyTakingInput=*/true);
  std::erase_if(controls, [](const Button* control) { return !control->interactable; });
  return controls;
}

std::optional<Vec2> Player::PointOn(const SceneObject& object) {
  // From the centre outwards.
  constexpr float Shares[] = {0, -0.15f, 0.15f, -0.3f, 0.3f, -0.44f, 0.44f};
  const Transform toScreen = object.ToScreen();
  for (const float y : Shares) {
    for (const float x : Shares) {
      const Vec2 point = toScreen.ToOuter(object.size * Vec2{x, y});
      // The object itself must be hit; a hit on one of its children does not count. Up to 49
      // points are tried, the middle row first, so a partly covered control is still found.
      if (Program().pointer.HitTest(point) == &object) return point;
    }
  }
  return std::nullopt;
}

std::vector<const SceneObject*> Player::Reachable(std::string_view name) {
  std::vector<const SceneObject*> found;
  for (const Button* control : Controls()) {
    const SceneObject& object = control->Object();
    // The slash in front makes a name match whole parts of a path: "Start" and "Menu/Start" fit
    // the path "Menu/Start", but "tart" does not.
    const bool named = name.empty() || ("/" + object.Path()).ends_with(fmt::format("/{}", name));
    if (named && PointOn(object)) found.push_back(&object);
  }
  return found;
}

const SceneObject& Player::Control(std::string_view name) {
  const auto found = Reachable(name);
  if (found.size() == 1) return *found.front();
  std::vector<std::string> names;
  // With no match, it lists the names of all that can be tapped; with several, the paths of the
  // matches, which tell them apart.
  for (const SceneObject* each : found.empty() ? Reachable("") : found) {
    names.push_back(found.empty() ? each->name : each->Path());
  }
  throw ReplayError(fmt::format("{} \"{}\" can be tapped: there are [{}]",
                                found.empty() ? "no control" : "more than one", name,
                                fmt::join(names, ", ")));
}

std::vector<std::string> Player::Texts() {
  std::vector<std::string> texts;
  for (const Label* label : Active<Label>(Program().Root())) texts.push_back(label->Text());
  return texts;
}

// Goes through ItemName for each real item, so an item that the scene leaves unnamed can be asked
// for by its numbered name.
ItemTypes Player::Item(const std::string& name) {
  for (int number = 0; IsRealItem(ItemTypes{number}); ++number) {
    if (ItemName(ItemTypes{number}) == name) return ItemTypes{number};
  }
  throw ReplayError(fmt::format("the scene names no item \"{}\"", name));
}

std::string Player::ItemName(ItemTypes item) {
  // The numbers in names start at 1: the item with value 4 is "Item005".
  const std::string numbered = fmt::format("Item{:03}", static_cast<int>(item) + 1);
  // Compared as strings, for a comparison with the json would build a json of each name.
  for (const auto& name : Program().CompiledScene().at("names").items()) {
    const auto* value = name.value().get_ptr<const std::string*>();
    if (value && *value == numbered) return name.key();
  }
  return numbered;
}

std::vector<std::string> Player::Bar() {
  if (!DataManager::Exists()) throw ReplayError("no game is open");
  std::vector<std::string> names;
  for (int slot = 0; slot < ItemManager::MAX_ITEM_NUM; ++slot) {
    const ItemTypes item = DataManager::Instance().GetBelongingItem(slot);
    if (item != ItemTypes::None) names.push_back(ItemName(item));
  }
  return names;
}

std::string Player::Screenshot() {
  return headless->screen.CapturePng({0, 0, headless->screen.pixels.x, headless->screen.pixels.y});
}

}  // namespace brockwen
