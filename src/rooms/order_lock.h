#pragma once

#include "rooms/base_room.h"

namespace brockwen {

// Buttons to be pressed in one order, and a lamp for each press. It reads its settings among its room's.
struct OrderLock {
  void Read(Settings& settings);

  // After a full sequence, a press begins a new one.
  void Press(OrderButtonTypes type);
  bool IsRight() const { return inputs == answers; }
  void ShowLamps() const;

  std::vector<Image*> circleImages;
  Color redCircleColor;
  Color greenCircleColor;
  std::vector<OrderLogicButton*> orderButtons;
  std::vector<OrderButtonTypes> answers;
  std::vector<OrderButtonTypes> inputs;  // The presses so far.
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

}  // namespace brockwen
