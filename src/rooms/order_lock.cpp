/*
 * Keeps the presses made on a lock's buttons, compares them with the answers, and lets the rooms
 * around it react. A room passes each tap to OrderLock and redraws the lamps; the answer button,
 * or the last press in the self-checking lock, has the order judged. A wrong order is shaken off
 * and forgotten, while a right one saves the flag and starts the animation. The presses live in
 * the room's OrderLock and not in the saved flags, so each room decides when to clear them.
 */
#include "rooms/order_lock.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"

namespace brockwen {

void OrderLock::Read(Settings& settings) {
  settings.Required("circleImages", circleImages);
  settings.Required("redCircleColor", redCircleColor);
  settings.Required("greenCircleColor", greenCircleColor);
  settings.Required("orderButtons", orderButtons);
  settings.Required("answers", answers);
  // ShowLamps lights one lamp for each press, and a full sequence has as many presses as there are
  // answers.
  settings.Check(
      "circleImages", [this] { return circleImages.size() == answers.size(); },
      "give one lamp for each answer");
  const auto hasButton = [this](OrderButtonTypes answer) {
    return std::ranges::count(orderButtons, answer, &OrderLogicButton::ButtonType) > 0;
  };
  // An answer that no button gives could never be entered, and the lock could not be solved.
  settings.Check(
      "answers", [this, hasButton] { return std::ranges::all_of(answers, hasButton); },
      "each must be the buttonType of one of orderButtons");
}

void OrderLock::Press(OrderButtonTypes type) {
  // A full sequence that was not judged gives way to the new press: with 4 answers, the fifth
  // press leaves 1 input, not 5.
  if (inputs.size() == answers.size()) inputs.clear();
  inputs.push_back(type);
}

void OrderLock::Refuse(Component& owner, const SoundName& sound) {
  // Only the inputs are cleared here, the lamps keep their colours; callers run UpdateScreen
  // afterwards to turn them back.
  inputs.clear();
  std::vector<SceneObject*> shaken;
  for (OrderLogicButton* button : orderButtons) shaken.push_back(&button->Object());
  for (Image* lamp : circleImages) shaken.push_back(&lamp->Object());
  refusal.Refuse(owner, std::move(shaken), sound);
}

void OrderLock::ShowLamps() const {
  for (std::size_t i = 0; i < circleImages.size(); ++i) {
    // The lamps count the presses and do not tell whether they are right: after 2 presses of 4,
    // lamps 0 and 1 are green, and 2 and 3 red.
    circleImages[i]->color = i < inputs.size() ? greenCircleColor : redCircleColor;
  }
}

void MoveAfterOrderLogicRoom::Read(Settings& settings) {
  settings.Required("logicFlag", logicFlag);
  settings.Required("defaultImageName", defaultImageName);
  lock.Read(settings);
  gate.Read(settings);
  settings.Optional("orderAnswerButton", orderAnswerButton);
  settings.Optional("correctAnimeParams", correctAnimeParams);
  settings.Required("inputUI", inputUI);
  settings.Required("destinationRoom", destinationRoom);
}

void MoveAfterOrderLogicRoom::OnActivate() {
  // Comes before UpdateScreen, so that the lamps are drawn from the presses that are left after a
  // reset.
  ResetInput();
  UpdateScreen();
  for (OrderLogicButton* button : lock.orderButtons) {
    // The lambda calls the virtual TapOrderButton, so a derived room changes what a press does by
    // overriding it, without subscribing again.
    KeepWhileShown(button->Clicked.Subscribe([this](OrderButtonTypes type) { TapOrderButton(type); }));
  }
  AddClickHandler(orderAnswerButton, &MoveAfterOrderLogicRoom::TapOrderAnswerButton);
}

void MoveAfterOrderLogicRoom::ResetInput() {
  if (!DataManager::Instance().NeedReset(logicFlag)) return;
  Reset();
  DataManager::Instance().SaveInput(logicFlag);
}

void MoveAfterOrderLogicRoom::UpdateScreen() {
  SetPicture(defaultImageName);
  if (!Clear(logicFlag)) lock.ShowLamps();
  SetShown(inputUI, true);
}

void MoveAfterOrderLogicRoom::TapOrderButton(OrderButtonTypes type) {
  lock.Press(type);
  UpdateScreen();
}

void MoveAfterOrderLogicRoom::TapOrderAnswerButton(EventButton&) {
  // A closed gate refuses even the right order, and those presses are lost like wrong ones.
  if (!gate.IsOpen() || !lock.IsRight()) {
    lock.Refuse(*this);
    // Refuse has emptied the lock already; this call lets an override of Reset clear what a
    // derived room keeps besides.
    Reset();
    UpdateScreen();
    return;
  }
  SoundManager::Play("correct");
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  // The presses are not cleared on this path, so the order still counts as right until a reset or
  // the next press.
  Animate(correctAnimeParams, inputUI);
}

void OrderLockRoom::Read(Settings& settings) {
  settings.Required("logicFlag", logicFlag);
  settings.Required("defaultImage", defaultImage);
  lock.Read(settings);
  gate.Read(settings);
  settings.Optional("orderAnswerButton", orderAnswerButton);
  settings.Optional("correctAnimeParam", correctAnimeParam);
  settings.Optional("inputUI", inputUI);
  settings.Optional("correctSound", correctSound);
  settings.Optional("incorrectSound", incorrectSound);
}

void OrderLockRoom::OnActivate() {
  UpdateScreen();
  for (OrderLogicButton* button : lock.orderButtons) {
    KeepWhileShown(button->Clicked.Subscribe([this](OrderButtonTypes type) { TapOrderButton(type); }));
  }
  AddClickHandler(orderAnswerButton, &OrderLockRoom::TapOrderAnswerButton);
}

void OrderLockRoom::UpdateScreen() {
  SetPicture(defaultImage);
  const bool solved = Clear(logicFlag);
  if (!solved) lock.ShowLamps();
  // Hiding the input once the flag is Clear keeps a solved lock from being worked again.
  SetShown(inputUI, !solved);
}

void OrderLockRoom::TapOrderButton(OrderButtonTypes type) {
  lock.Press(type);
  UpdateScreen();
}

void OrderLockRoom::TapOrderAnswerButton(EventButton&) { Judge(); }

void OrderLockRoom::Judge() {
  if (!gate.IsOpen() || !lock.IsRight()) {
    lock.Refuse(*this, incorrectSound);
    UpdateScreen();
    return;
  }
  SoundManager::Play(correctSound);
  // From here on the order matters: the presses are emptied, then the flag is saved, so that
  // OnSolved and anything drawn during the frames already find the lock solved.
  lock.inputs.clear();
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  OnSolved();
  Animate(correctAnimeParam);
}

void GetAfterOrderLockRoom::Read(Settings& settings) {
  OrderLockRoom::Read(settings);
  settings.Required("getParam", getParam);
  settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName", "GetButton"});
}

void GetAfterOrderLockRoom::OnActivate() {
  OrderLockRoom::OnActivate();
  AddClickHandler(getParam.GetButton, &GetAfterOrderLockRoom::GetItem);
}

void GetAfterOrderLockRoom::UpdateScreen() {
  // The base draws `defaultImage` first, and the solved picture then replaces it; the other way
  // round, the shut lock would cover the item's picture.
  OrderLockRoom::UpdateScreen();
  const bool solved = Clear(logicFlag);
  if (solved) SetPicture(Done(getParam) ? getParam.AfterSpriteName : getParam.BeforeSpriteName);
  // The item can be taken only between the two steps: not before the lock is solved, and not once
  // it has been taken.
  SetShown(getParam.GetButton, solved && !Done(getParam));
}

void SelfCheckingOrderLockRoom::Read(Settings& settings) {
  OrderLockRoom::Read(settings);
  settings.Optional("destinationRoom", destinationRoom);
  // An answer button here would be a second way to Judge, which could try an order that is not yet
  // full.
  settings.Check(
      "orderAnswerButton", [this] { return orderAnswerButton == nullptr; },
      "this lock tries its order at the last press, and has no answer button");
}

void SelfCheckingOrderLockRoom::UpdateScreen() {
  OrderLockRoom::UpdateScreen();
  // The base stops drawing lamps and hides the input once the flag is Clear. With a destination
  // the lock must stay workable, so both are undone here.
  if (destinationRoom) {
    lock.ShowLamps();
    SetShown(inputUI, true);
  }
}

void SelfCheckingOrderLockRoom::TapOrderButton(OrderButtonTypes type) {
  lock.Press(type);
  // With 3 answers, the first two presses only redraw, and the third goes on to Judge. That
  // empties the presses whether the order is right or wrong, so the next press starts afresh.
  if (lock.inputs.size() < lock.answers.size()) return UpdateScreen();
  Judge();
}

void SelfCheckingOrderLockRoom::OnAnimeEnd() {
  if (destinationRoom) return MoveTo(destinationRoom);
  UpdateScreen();
}

}  // namespace brockwen
