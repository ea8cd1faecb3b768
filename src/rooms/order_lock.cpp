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
  settings.Check(
      "circleImages", [this] { return circleImages.size() == answers.size(); },
      "give one lamp for each answer");
  const auto hasButton = [this](OrderButtonTypes answer) {
    return std::ranges::count(orderButtons, answer, &OrderLogicButton::ButtonType) > 0;
  };
  settings.Check(
      "answers", [this, hasButton] { return std::ranges::all_of(answers, hasButton); },
      "each must be the buttonType of one of orderButtons");
}

void OrderLock::Press(OrderButtonTypes type) {
  if (inputs.size() == answers.size()) inputs.clear();
  inputs.push_back(type);
}

void OrderLock::ShowLamps() const {
  for (std::size_t i = 0; i < circleImages.size(); ++i) {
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
  ResetInput();
  UpdateScreen();
  for (OrderLogicButton* button : lock.orderButtons) {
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
  if (!gate.IsOpen() || !lock.IsRight()) {
    SoundManager::Play("incorrect");
    Reset();
    UpdateScreen();
    return;
  }
  SoundManager::Play("correct");
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  Animate(correctAnimeParams, inputUI);
}

}  // namespace brockwen
