#pragma once

#include "rooms/base_room.h"

namespace brockwen {

// Buttons to be pressed in one order, and a lamp for each press. It reads its settings among its room's.
struct OrderLock {
  void Read(Settings& settings);

  // After a full sequence, a press begins a new one.
  void Press(OrderButtonTypes type);
  // Shakes the buttons and lamps, and begins again.
  void Refuse(Component& owner, const SoundName& sound = SoundName{"incorrect"});
  bool IsRight() const { return inputs == answers; }
  void ShowLamps() const;

  std::vector<Image*> circleImages;
  Color redCircleColor;
  Color greenCircleColor;
  std::vector<OrderLogicButton*> orderButtons;
  std::vector<OrderButtonTypes> answers;
  std::vector<OrderButtonTypes> inputs;  // The presses so far.
  Refusal refusal;
};

// An order lock with an answer button. The right order leads on, however often it is given.
class MoveAfterOrderLogicRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  void OnAnimeEnd() override { MoveTo(destinationRoom); }
  virtual void Reset() { lock.inputs.clear(); }
  virtual void TapOrderButton(OrderButtonTypes type);
  virtual void TapOrderAnswerButton(EventButton& eventButton);
  // Forgets the presses, once for each entry into the game.
  void ResetInput();

  LogicFlags logicFlag = LogicFlags::None;
  SpriteName defaultImageName;
  OrderLock lock;
  LockGate gate;
  EventButton* orderAnswerButton = nullptr;
  AnimeParam correctAnimeParams;
  SceneObject* inputUI = nullptr;
  Room* destinationRoom = nullptr;
};

// An order lock that stays in its view: what it opens lies there too, an item to take or a place to use one.
// It keeps its presses while the player walks about, as long as the scene is loaded, and forgets them once
// solved, so that after a start over the answer button does not open it at the first tap. Derive from it
// for what it opens, and hand that out in OnSolved, before the frames play.
class OrderLockRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  // The picture `defaultImage` and the lamps while it is shut; `inputUI` shows exactly then.
  void UpdateScreen() override;
  void OnAnimeStart() override { SetShown(inputUI, false); }
  virtual void TapOrderButton(OrderButtonTypes type);
  virtual void TapOrderAnswerButton(EventButton& eventButton);
  // The flag is saved Clear already; the frames follow.
  virtual void OnSolved() {}
  // The right order, with the gate open, solves it; any other plays `incorrectSound` and starts again.
  void Judge();

  LogicFlags logicFlag = LogicFlags::None;
  SpriteName defaultImage;
  OrderLock lock;
  LockGate gate;
  EventButton* orderAnswerButton = nullptr;
  AnimeParam correctAnimeParam;
  SceneObject* inputUI = nullptr;
  SoundName correctSound{"correct"};
  SoundName incorrectSound{"incorrect"};
};

// Once solved, an item to take where the lock was.
class GetAfterOrderLockRoom : public OrderLockRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void GetItem(EventButton& eventButton) { ClickGetButton(getParam, eventButton); }

  GetParam getParam;
};

// An order lock without an answer button: the press that lights the last lamp tries the order at once.
// With a `destinationRoom` it leads there after its frames, and stays open to be solved again.
class SelfCheckingOrderLockRoom : public OrderLockRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;
  void TapOrderButton(OrderButtonTypes type) override;
  void OnAnimeEnd() override;

  Room* destinationRoom = nullptr;
};

}  // namespace brockwen
