#include "games/locks.h"

#include <nlohmann/json.hpp>

#include "core/item_manager.h"
#include "engine/scene_reader.h"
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

Solution PressInOrder(Settings& settings, const SceneObject& owner) {
  OrderLock lock;
  lock.Read(settings);
  EventButton* answerButton = nullptr;
  settings.Optional("orderAnswerButton", answerButton);
  if (!std::ranges::all_of(lock.orderButtons, Shows)) return {};

  Solution solution{owner.name, {}, answerButton ? &answerButton->Object() : nullptr};
  // A wrong answer clears what was pressed before.
  if (answerButton) solution.commands.push_back(TapCommand(answerButton->Object()));
  for (const OrderButtonTypes answer : lock.answers) {
    const auto button = std::ranges::find(lock.orderButtons, answer, &OrderLogicButton::ButtonType);
    solution.commands.push_back(TapCommand((*button)->Object()));
  }
  return solution;
}

// One plate at a time.
Solution LayNextItem(Player& player, Settings& settings, const SceneObject& owner) {
  std::vector<SortParam> plates;
  std::vector<ItemTypes> answers;
  settings.Required("sortParams", plates);
  settings.Required("answers", answers);
  const ItemManager& bar = ItemManager::Instance();
  for (std::size_t i = 0; i < plates.size(); ++i) {
    const ItemTypes lying = ItemInSocket(plates[i].SortLogicFlag);
    const bool canLay = bar.HaveItem(answers[i]);
    const bool canTakeBack = lying != ItemTypes::None && lying != answers[i] && !bar.IsFull();
    if (!Shows(plates[i].SortButton) || !(canLay || canTakeBack)) continue;
    Solution solution{owner.name + "/" + plates[i].SortButton->Object().name,
                      SelectCommands(player, canLay ? answers[i] : ItemTypes::None)};
    solution.commands.push_back(TapCommand(plates[i].SortButton->Object()));
    return solution;
  }
  return {};
}

}  // namespace

std::vector<Solution> SolutionsIn(Player& player, SceneObject& view) {
  const std::shared_ptr<const nlohmann::json> scene(std::shared_ptr<void>(),
                                                    &player.Program().CompiledScene());
  SceneReader reader(scene, AllComponents(), {});
  std::vector<Solution> solutions;
  view.ForEach([&](SceneObject& object) {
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
