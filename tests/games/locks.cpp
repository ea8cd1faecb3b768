#include "games/locks.h"

#include <nlohmann/json.hpp>

#include "core/item_manager.h"
#include "engine/scene_reader.h"
#include "rooms/answer_sheet.h"
#include "rooms/order_lock.h"
#include "rooms/socket.h"

namespace brockwen {
namespace {

bool Shows(const Component* control) { return control && control->Object().IsActive(); }

Solution TurnDials(Settings& settings, const SceneObject& owner) {
  Combination lock;
  lock.Read(settings);
  if (!std::ranges::all_of(lock.buttons, Shows)) return {};
  Solution solution{owner.name, {}, owner.Find<Button>() ? &owner : nullptr};
  for (std::size_t i = 0; i < lock.buttons.size(); ++i) {
    const LogicBaseButton& dial = *lock.buttons[i];
    const int taps = (lock.answers[i] - dial.CurrentIndex() + dial.GetMaxIndex()) % dial.GetMaxIndex();
    solution.commands.insert(solution.commands.end(), taps, TapCommand(dial.Object()));
  }
  return solution;
}

// A lock without an answer button checks itself at the press that lights its last lamp, so a half-entered
// order is finished first: with the rest of the answer, which may be right.
std::size_t LitLamps(const OrderLock& lock) {
  const std::size_t lit = std::ranges::count_if(
      lock.circleImages, [&](const Image* lamp) { return lamp->color == lock.greenCircleColor; });
  return lit % lock.answers.size();
}

Solution PressInOrder(Settings& settings, const SceneObject& owner) {
  OrderLock lock;
  lock.Read(settings);
  EventButton* answerButton = nullptr;
  settings.Optional("orderAnswerButton", answerButton);
  if (!std::ranges::all_of(lock.orderButtons, Shows) || lock.answers.empty()) return {};

  Solution solution{owner.name, {}, answerButton ? &answerButton->Object() : nullptr};
  // A wrong answer clears what was pressed before.
  if (answerButton) solution.commands.push_back(TapCommand(answerButton->Object()));
  for (std::size_t i = answerButton ? 0 : LitLamps(lock); i < lock.answers.size(); ++i) {
    const auto button = std::ranges::find(lock.orderButtons, lock.answers[i], &OrderLogicButton::ButtonType);
    solution.commands.push_back(TapCommand((*button)->Object()));
  }
  return solution;
}

// The next step towards the right item in each socket: lay one where it belongs, or take a wrong one back.
// None when every socket holds its own, or the bar allows no step.
std::optional<Solution> NextSocketStep(Player& player, const std::string& lockName, const Button& socket,
                                       ItemTypes lying, ItemTypes belongs) {
  const ItemManager& bar = ItemManager::Instance();
  const bool canLay = bar.HaveItem(belongs);
  const bool canTakeBack = lying != ItemTypes::None && lying != belongs && !bar.IsFull();
  if (lying == belongs || !Shows(&socket) || !(canLay || canTakeBack)) return std::nullopt;
  Solution solution{lockName + "/" + socket.Object().name,
                    SelectCommands(player, canLay ? belongs : ItemTypes::None)};
  solution.commands.push_back(TapCommand(socket.Object()));
  return solution;
}

Solution LayNextItem(Player& player, Settings& settings, const SceneObject& owner) {
  std::vector<SortParam> plates;
  std::vector<ItemTypes> answers;
  settings.Required("sortParams", plates);
  settings.Required("answers", answers);
  for (std::size_t i = 0; i < plates.size(); ++i) {
    const ItemTypes lying = ItemInSocket(plates[i].SortLogicFlag);
    if (auto step = NextSocketStep(player, owner.name, *plates[i].SortButton, lying, answers[i]))
      return *step;
  }
  return {};
}

// Taps in the order that the lock was told, the item that it wants held first.
Solution FromSheet(Player& player, const AnswerSheet::LockAnswer& lock, const std::string& name) {
  for (const auto& socket : lock.Sockets()) {
    if (auto step = NextSocketStep(player, name, *socket.button, ItemInSocket(socket.flag), socket.belongs))
      return *step;
  }
  std::vector<const Button*> buttons(lock.Presses());
  for (const auto& turn : lock.Turns()) buttons.push_back(turn.button);
  if (lock.AnswerButton()) buttons.push_back(lock.AnswerButton());
  if (buttons.empty() || !std::ranges::all_of(buttons, Shows)) return {};

  Solution solution{name, {}, nullptr};
  if (lock.Held() != ItemTypes::None) solution.commands = SelectCommands(player, lock.Held());
  for (const auto& [dial, taps] : lock.Turns())
    solution.commands.insert(solution.commands.end(), taps, TapCommand(dial->Object()));
  const Button* answer = lock.AnswerButton();
  // A wrong answer clears what was pressed before.
  if (answer && !lock.Presses().empty()) solution.commands.push_back(TapCommand(answer->Object()));
  const std::size_t entered =
      answer ? 0 : std::min<std::size_t>(lock.EnteredPresses(), lock.Presses().size());
  for (std::size_t i = entered; i < lock.Presses().size(); ++i)
    solution.commands.push_back(TapCommand(lock.Presses()[i]->Object()));
  if (answer) solution.commands.push_back(TapCommand(answer->Object()));
  return solution;
}

}  // namespace

std::vector<Solution> SolutionsIn(Player& player, SceneObject& where) {
  const std::shared_ptr<const nlohmann::json> scene(std::shared_ptr<void>(),
                                                    &player.Program().CompiledScene());
  SceneReader reader(scene, AllComponents(), {});
  std::vector<Solution> solutions;
  where.ForEach([&](SceneObject& object) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Definition()->at("components")) {
      const auto& values = component.at("settings");
      if (!values.contains("answers")) continue;
      Settings settings({values, "", object, reader});
      if (values.contains("buttons")) solutions.push_back(TurnDials(settings, object));
      if (values.contains("orderButtons")) solutions.push_back(PressInOrder(settings, object));
      if (values.contains("sortParams")) solutions.push_back(LayNextItem(player, settings, object));
    }
  });
  // Those that tell their answers are components of the view's own object.
  for (const auto& component : where.Components()) {
    const auto* teller = dynamic_cast<const TellsAnswers*>(component.get());
    if (!teller) continue;
    AnswerSheet sheet;
    teller->TellAnswers(sheet);
    for (std::size_t i = 0; i < sheet.Locks().size(); ++i)
      solutions.push_back(FromSheet(player, sheet.Locks()[i], fmt::format("{}/lock {}", where.name, i + 1)));
  }
  std::erase_if(solutions, [](const Solution& each) { return each.commands.empty() && !each.confirm; });
  return solutions;
}

std::string TapCommand(const SceneObject& control) {
  return "tap " + control.Parent()->name + "/" + control.name;
}

std::vector<std::string> SelectCommands(Player& player, ItemTypes item) {
  const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
  if (selected == item) return {};
  if (item != ItemTypes::None) return {"item " + player.ItemName(item)};
  // Only closing the zoomed view lets go of an item.
  return {"item " + player.ItemName(selected), "tap closeItem"};
}

}  // namespace brockwen
