/*
 * Runs locks made of dials: a tap steps a dial, and the check button compares the dials with the
 * answers once its gate is open. Success is saved as a flag and then announced through Corrected.
 */
#include "core/logic_buttons.h"

#include <algorithm>

#include "core/condition.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"

namespace brockwen {

void LogicBaseButton::Read(Settings& settings) { settings.Optional("clickSound", clickSound); }

void LogicBaseButton::OnClicked() {
  SoundManager::Play(clickSound);
  // The index moves before the test: at 2 of three positions it becomes 3 and returns to 0.
  if (++currentIndex >= GetMaxIndex()) currentIndex = 0;
  Show();
}

void LogicBaseButton::ResetInput() {
  currentIndex = 0;
  Show();
}

void Combination::Read(Settings& settings) {
  settings.Required("buttons", buttons);
  settings.Required("answers", answers);
  const auto reachable = [](const LogicBaseButton* dial, int answer) {
    return answer >= 0 && answer < dial->GetMaxIndex();
  };
  // Lists of different lengths are never equal, so this also rejects a missing or surplus answer.
  settings.Check(
      "answers", [this, reachable] { return std::ranges::equal(buttons, answers, reachable); },
      "give one for each dial, from 0 to its last position");
}

bool Combination::IsRight() const {
  return std::ranges::equal(buttons, answers, {}, &LogicBaseButton::CurrentIndex);
}

void LockGate::Read(Settings& settings) {
  settings.Optional("needUsedItems", needUsedItems);
  settings.Optional("needClearLogics", needClearLogics);
}

// An empty list counts as fulfilled, so a gate without conditions is open.
bool LockGate::IsOpen() const {
  return std::ranges::all_of(needUsedItems, Used) && std::ranges::all_of(needClearLogics, Clear);
}

void LogicCheckBaseButton::Read(Settings& settings) {
  settings.Required("logicFlag", logicFlag);
  combination.Read(settings);
  gate.Read(settings);
}

void LogicCheckBaseButton::OnClicked() {
  if (!gate.IsOpen() || !combination.IsRight()) {
    std::vector<SceneObject*> dials;
    for (LogicBaseButton* dial : combination.buttons) dials.push_back(&dial->Object());
    return refusal.Refuse(*this, std::move(dials));
  }
  SoundManager::Play("correct");
  // Saved before Corrected is raised, so that listeners already find the flag clear.
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  Corrected.Raise();
}

void LogicCheckBaseButton::ResetInput() {
  DataManager& data = DataManager::Instance();
  // The entry is cleared below, so later calls leave the player's positions alone until
  // DataManager::ResetInput sets it again.
  if (!data.NeedReset(logicFlag)) return;
  for (LogicBaseButton* dial : combination.buttons) dial->ResetInput();
  data.SaveInput(logicFlag);
}

}  // namespace brockwen
