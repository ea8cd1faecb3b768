#pragma once

#include <vector>

#include "core/progress_types.h"
#include "core/refusal.h"
#include "engine/event.h"
#include "engine/widgets/button.h"

namespace brockwen {

// A dial: each tap steps to its next position, and from the last to the first.
class LogicBaseButton : public Button {
 public:
  void Read(Settings& settings) override;
  void OnClicked() override;
  void ResetInput();

  int CurrentIndex() const { return currentIndex; }
  // The number of positions.
  virtual int GetMaxIndex() const = 0;

 protected:
  void OnStart() override { currentIndex = 0; }
  // Puts the current position on the screen.
  virtual void Show() = 0;

  int currentIndex = 0;

 private:
  SoundName clickSound{"input"};
};

// The dials of a lock and their right positions: the settings `buttons` and `answers`.
struct Combination {
  void Read(Settings& settings);
  bool IsRight() const;

  std::vector<LogicBaseButton*> buttons;
  std::vector<int> answers;
};

// What must have happened before a lock opens: the settings `needUsedItems` and `needClearLogics`.
struct LockGate {
  void Read(Settings& settings);
  bool IsOpen() const;

  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;
};

// The answer button of a lock. It never looks at its own flag: a solved lock can be solved again.
class LogicCheckBaseButton : public Button {
 public:
  using CorrectHandler = Event<>::Handler;

  void Read(Settings& settings) override;
  void OnClicked() override;
  // Returns the dials to the start, once for each entry into the game.
  void ResetInput();
  // The flag that a right answer saves.
  LogicFlags LogicFlag() const { return logicFlag; }

  Event<> Corrected;

 private:
  LogicFlags logicFlag = LogicFlags::None;
  Combination combination;
  LockGate gate;
  Refusal refusal;
};

}  // namespace brockwen
