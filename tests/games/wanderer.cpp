#include "games/wanderer.h"

#include <fmt/format.h>

#include <deque>

#include "core/data_manager.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/logic_buttons.h"
#include "core/room_manager.h"
#include "replay/script.h"

namespace brockwen {
namespace {

// Many times what it takes to try everything in every view, for each view of the game. A game whose tools
// come apart and go together again, as Tervasso's do, returns often to states seen before: one seed there has
// gone 81,000 moves between two steps forward, in a game of 29 views, and still reached the end.
constexpr int MostMovesWithoutProgressForEachView = 3500;
constexpr double WhimChance = 0.05;
constexpr double InterruptionChance = 0.002;
constexpr double RestartInAnimationChance = 0.08;
constexpr float ReluctanceToLeave = 0.5f;
// A hoarder gives up taking after this many moves for each view that it has seen since it last got further.
constexpr int HoardingMovesForEachView = 40;

bool IsArrow(const SceneObject& control) {
  return control.name == "left" || control.name == "right" || control.name == "down";
}

std::vector<ItemTypes> ItemsInBar() {
  std::vector<ItemTypes> items;
  for (int slot = 0; slot < ItemManager::MAX_ITEM_NUM; ++slot) {
    items.push_back(DataManager::Instance().GetBelongingItem(slot));
  }
  std::erase(items, ItemTypes::None);
  return items;
}

// Whether the item that the commands leave selected is one.
bool SelectsItem(const std::vector<std::string>& commands) {
  return std::ranges::any_of(commands, [](const std::string& each) { return each.starts_with("item "); }) &&
         std::ranges::count(commands, "tap closeItem") == 0;
}

}  // namespace

Wanderer::Wanderer(std::string project, unsigned seed, Player::Setup setup, Strategy strategy)
    : project(std::move(project)),
      strategy(strategy),
      random(seed),
      player(std::move(setup)),
      mostReluctance(strategy == Strategy::Random ? seed % 3 * 3.f : 1) {}

void Wanderer::PlayToTheEnd() {
  Do("enter " + project);
  Do("tap start");
  int views = 0;
  player.Program().Root().ForEach(
      [&](const SceneObject& object) { views += object.Find<Room>() != nullptr; });
  const int mostMovesWithoutProgress = MostMovesWithoutProgressForEachView * views;
  for (int idle = 0; !HasEnded(); idle = NoteProgress() ? 0 : idle + 1) {
    SceneObject& view = CurrentView();
    visitedViews.insert(view.name);
    viewsSinceProgress.insert(view.name);
    if (idle > mostMovesWithoutProgress) {
      throw ReplayError(fmt::format("a dead end, with the bar [{}]", fmt::join(player.Bar(), ", ")));
    }
    SceneObject& dialog = ZoomedView();
    Inspect(dialog.IsActive() ? nullptr : &view);
    if (Chance(InterruptionChance)) {
      Interrupt();
    } else if (dialog.IsActive()) {
      const std::vector<Move> moves = MovesInZoomedView(dialog);
      Make(Choose(moves, ""));
    } else {
      // A restart ends the view, so its name is kept.
      const std::string from = view.name;
      const std::vector<Move> moves = MovesInView(view);
      const Move& move = Choose(moves, from);
      Make(move);
      const std::string& now = RoomManager::Instance().GetCurrentRoom();
      if (now != from) ways[from][move.name] = now;
    }
  }
  Do("expect cleared");
}

bool Wanderer::HasEnded() { return player.CanTap("toMenu"); }

SceneObject& Wanderer::CurrentView() {
  return *player.Program().FindByName(RoomManager::Instance().GetCurrentRoom());
}

// Found once for each scene, which only these commands change.
SceneObject& Wanderer::ZoomedView() {
  if (!zoomedView) zoomedView = &player.Program().Root().FindBelow<ItemDialog>()->Object();
  return *zoomedView;
}

void Wanderer::Do(const std::string& command) {
  if (command.starts_with("restart") || command.starts_with("enter")) zoomedView = nullptr;
  script += command + "\n";
  RunScript(player, command, "the last line");
}

void Wanderer::Make(const Move& move) {
  ++tries[move.name];
  ++movesSinceProgress;
  const std::string room = RoomManager::Instance().GetCurrentRoom();
  for (const std::string& command : move.commands) {
    // A lock may open, and lead on, before the last tap that was planned.
    if (RoomManager::Instance().GetCurrentRoom() != room || HasEnded()) return;
    if (command.starts_with("tap ") && !player.CanTap(command.substr(4))) return;
    // An earlier tap of the same move may have used the item up.
    if (command.starts_with("item ") && std::ranges::count(player.Bar(), command.substr(5)) == 0) return;
    const bool restart = Chance(RestartInAnimationChance);
    Do("hurry " + command);
    if (player.Program().IsSettled()) continue;
    if (!restart) {
      // Frames play. What they stand for is saved already, so that closing the program now loses nothing.
      const std::string before = Progress();
      Do("wait 0");
      if (Progress() != before && RoomManager::Instance().GetCurrentRoom() == room) {
        throw ReplayError(command + " changed the progress after its frames had begun; save it before them");
      }
      continue;
    }
    Do(fmt::format("hurry wait {:.1f}", random() % 10 / 10.0));
    for (const std::string& step : {std::string("restart"), "enter " + project, std::string("tap continue")})
      Do(step);
    return;
  }
}

void Wanderer::Interrupt() {
  if (player.CanTap("home") && Chance(0.7)) {
    Do("tap home");
    if (player.CanTap("closeAd")) Do("tap closeAd");
  } else {
    Do("restart");
    Do("enter " + project);
  }
  Do("tap continue");
}

// `place` is the view whose moves these are, or "" for the zoomed view.
const Wanderer::Move& Wanderer::Choose(const std::vector<Move>& moves, const std::string& place) {
  if (strategy == Strategy::EagerSolver) {
    const Move* untried = nullptr;
    for (const bool solves : {true, false}) {
      for (const Move& move : moves) {
        if ((solves ? move.solves : move.leaves) && tries[move.name] == 0 &&
            (!untried || move.reluctance < untried->reluctance))
          untried = &move;
      }
      if (untried) return *untried;
    }
  }
  const auto tried = [this](const Move& move) { return move.usesItem || tries[move.name] > 0; };
  if (!place.empty() && std::ranges::all_of(moves, tried)) exhaustedViews.insert(place);
  const bool hoarding =
      strategy == Strategy::Hoarder && IsGathering() && !std::ranges::all_of(moves, &Move::usesItem);
  if (hoarding && exhaustedViews.contains(place)) {
    if (const Move* way = WayToUntriedView(moves, place)) return *way;
  }

  const Move* best = &moves[random() % moves.size()];
  // A whim is not allowed to undo a seed's hoarding.
  if (Chance(WhimChance) && best->reluctance <= 1 && !(hoarding && best->usesItem)) return *best;
  float lowest = std::numeric_limits<float>::infinity();
  for (const Move& move : moves) {
    if (hoarding && move.usesItem) continue;
    const float score =
        tries[move.name] + move.reluctance + std::uniform_real_distribution(0.f, 0.6f)(random);
    if (score < lowest) std::tie(lowest, best) = std::pair(score, &move);
  }
  return *best;
}

// The first step of the shortest way that it knows from this view to one that it has seen since it last got
// further, where something is left to try.
const Wanderer::Move* Wanderer::WayToUntriedView(const std::vector<Move>& moves, const std::string& place) {
  std::map<std::string, std::string> firstSteps{{place, ""}};
  for (std::deque<std::string> next{place}; !next.empty(); next.pop_front()) {
    const std::string& at = next.front();
    if (viewsSinceProgress.contains(at) && !exhaustedViews.contains(at)) {
      const auto step = std::ranges::find(moves, firstSteps.at(at), &Move::name);
      return step == moves.end() ? nullptr : &*step;
    }
    for (const auto& [move, to] : ways[at]) {
      if (firstSteps.emplace(to, at == place ? move : firstSteps.at(at)).second) next.push_back(to);
    }
  }
  return nullptr;
}

// Whether a hoarder may still find something to take without using an item: while some view that it has
// seen since it last got further has a move without an item that it has not tried. Once there is none, it
// has tried every way out of each, so no other view can be reached without an item either.
bool Wanderer::IsGathering() const {
  return !std::ranges::includes(exhaustedViews, viewsSinceProgress) &&
         movesSinceProgress < HoardingMovesForEachView * static_cast<int>(viewsSinceProgress.size());
}

float Wanderer::Reluctance(const std::string& subject) {
  return reluctances.emplace(subject, std::uniform_real_distribution(0.f, 1.f)(random) * mostReluctance)
      .first->second;
}

void Wanderer::AddWithEachItem(std::vector<Move>& moves, const Move& move) {
  std::vector<ItemTypes> items = ItemsInBar();
  items.push_back(ItemTypes::None);
  for (const ItemTypes item : items) {
    const std::string number = std::to_string(static_cast<int>(item));
    Move& with = moves.emplace_back(move.name + " with " + number, SelectCommands(player, item),
                                    move.reluctance, item != ItemTypes::None, move.solves);
    if (item != ItemTypes::None) with.reluctance += Reluctance(number);
    with.commands.insert(with.commands.end(), move.commands.begin(), move.commands.end());
  }
}

std::vector<Wanderer::Move> Wanderer::MovesInView(SceneObject& view) {
  std::vector<Move> moves;
  for (const Button* control : player.Controls()) {
    const SceneObject& object = control->Object();
    if (!object.IsWithin(view) && !IsArrow(object)) continue;
    Move tap{view.name + "/" + object.name, {TapCommand(object)}};
    if (!object.IsWithin(view) || object.Find<ZoomButton>()) {
      tap.reluctance = ReluctanceToLeave;
      tap.leaves = true;
      moves.push_back(tap);
    } else if (object.Find<LogicBaseButton>() || object.Find<OrderLogicButton>() ||
               object.Find<LogicCheckBaseButton>()) {
      moves.push_back(tap);
    } else {
      AddWithEachItem(moves, tap);
    }
  }
  AddSolutions(moves, view, /*zoomed=*/false);
  for (const ItemTypes item : ItemsInBar()) {
    const std::string tapSlot = "item " + player.ItemName(item);
    Move& zoom = moves.emplace_back(tapSlot, SelectCommands(player, item), Reluctance(tapSlot));
    zoom.commands.push_back(tapSlot);
  }
  return moves;
}

void Wanderer::AddSolutions(std::vector<Move>& moves, SceneObject& where, bool zoomed) {
  for (const Solution& solution : SolutionsIn(player, where)) {
    const std::string name = where.name + "/solve " + solution.lockName;
    const float reluctance = strategy == Strategy::Random ? Reluctance(name) : 0;
    Move solve{name, solution.commands, reluctance, SelectsItem(solution.commands), true};
    // Only closing the zoomed view would let go of an item there.
    if (solution.confirm) solve.commands.push_back(TapCommand(*solution.confirm));
    if (solution.confirm && !zoomed) {
      AddWithEachItem(moves, solve);
    } else {
      moves.push_back(solve);
    }
  }
}

std::vector<Wanderer::Move> Wanderer::MovesInZoomedView(SceneObject& dialog) {
  const std::string shown = dialog.Find<Image>()->picture.Name();
  std::vector<Move> moves{{shown + "/close", {"tap closeItem"}, ReluctanceToLeave}};
  for (const Button* hotspot : player.Controls()) {
    if (!hotspot->Object().IsWithin(dialog)) continue;
    const Move tap{shown + "/" + hotspot->Object().name, {TapCommand(hotspot->Object())}};
    moves.push_back(tap);
    for (const Button* control : player.Controls()) {
      const auto* slot = dynamic_cast<const ItemButton*>(control);
      if (!slot || slot->GetStatus() != ItemButton::ButtonStatus::None) continue;
      const std::string tapSlot = "item " + player.ItemName(slot->GetItemType());
      moves.push_back({tap.name + " with " + tapSlot, {tapSlot, tap.commands.front()}, 0, true});
    }
  }
  AddSolutions(moves, dialog, /*zoomed=*/true);
  return moves;
}

// `view` is null while the zoomed view is open.
void Wanderer::Inspect(SceneObject* view) {
  bool hasWayOut = false;
  bool hasInterface = false;
  for (const Button* control : player.Controls()) {
    const SceneObject& object = control->Object();
    if (!player.PointOn(object)) throw ReplayError(object.Path() + " shows, but no tap reaches it");
    hasWayOut |= !view || IsArrow(object) || object.IsWithin(*view);
    hasInterface |= object.name == (view ? "home" : "closeItem");
  }
  if (!hasInterface) throw ReplayError("the interface is left hidden");
  if (!hasWayOut) throw ReplayError(view->name + " has no way out");
  // Pictures and controls follow the progress and the view, so each pair needs looking at once.
  if (!view) return;
  if (!looked.insert(view->name + "|" + progress).second) return;
  ExpectNoControlCovered(*view);
  if (worldCheck) worldCheck->Inspect(player, *view);
}

// A control answers over the whole of what it shows: no other lies over much of it, as a blanket's over a
// key.
void Wanderer::ExpectNoControlCovered(const SceneObject& view) {
  constexpr int Steps = 7;
  constexpr float MostCovered = 0.5f;
  for (const Button* control : player.Controls()) {
    const SceneObject& object = control->Object();
    if (!object.IsWithin(view)) continue;
    const Transform toScreen = object.ToScreen();
    std::map<const SceneObject*, int> covers;
    for (int row = 0; row < Steps; ++row) {
      for (int column = 0; column < Steps; ++column) {
        const Vec2 share{(column + 0.5f) / Steps - 0.5f, (row + 0.5f) / Steps - 0.5f};
        const SceneObject* hit = player.Program().pointer.HitTest(toScreen.ToOuter(object.size * share));
        if (hit && hit != &object && hit->Find<Button>()) ++covers[hit];
      }
    }
    for (const auto& [cover, count] : covers) {
      if (count > MostCovered * Steps * Steps) {
        throw ReplayError(fmt::format("{} lies over much of {}, which answers only where it is not",
                                      cover->Path(), object.Path()));
      }
    }
  }
}

// Whether the game stands where it never stood before; if so, everything is worth trying again.
bool Wanderer::NoteProgress() {
  progress = Progress();
  if (!progressSeen.insert(progress).second) return false;
  tries.clear();
  exhaustedViews.clear();
  viewsSinceProgress.clear();
  movesSinceProgress = 0;
  return true;
}

std::string Wanderer::Progress() const {
  const DataManager& data = DataManager::Instance();
  std::string now;
  for (int number = 0; IsRealItem(ItemTypes{number}); ++number) {
    now += static_cast<char>(data.GotItem(ItemTypes{number}) + data.UsedItem(ItemTypes{number}));
    now += static_cast<char>(data.GetFlagStatus(LogicFlags{number}));
  }
  return now;
}

}  // namespace brockwen
