/*
 * Shows views that follow saved flags, and the view in which a lock is answered. On activation a
 * lock's view draws itself and subscribes to its answer button; a right answer reaches Correct,
 * which starts the animation, and the end of that animation moves to the destination.
 */
#include "rooms/logic_rooms.h"

namespace brockwen {

void LogicBaseRoom::Read(Settings& settings) { settings.Optional("logicCheckButton", logicCheckButton); }

void LogicBaseRoom::OnActivate() {
  UpdateScreen();
  AddCorrectHandler(logicCheckButton, [this] { Correct(); });
}

void MoveAfterLogicRoom::Read(Settings& settings) {
  LogicBaseRoom::Read(settings);
  settings.Required("logicSpriteName", logicSpriteName);
  settings.Optional("inputUI", inputUI);
  settings.Required("destinationRoom", destinationRoom);
  settings.Optional("animeParam", animeParam);
}

void MoveAfterLogicRoom::UpdateScreen() {
  SetPicture(logicSpriteName);
  // Shown without asking whether the lock is solved, so that a solved one can be answered again.
  SetShown(inputUI, true);
}

void LogicMultiRoom::Read(Settings& settings) {
  settings.Required("defaultSpriteName", defaultSpriteName);
  settings.Required("logicParams", logicParams);
}

void LogicMultiRoom::UpdateScreen() {
  SetPicture(defaultSpriteName);
  for (const LogicParam& param : logicParams) param.Show();
}

void LogicSingleRoom::Read(Settings& settings) {
  settings.Required("logicParam", logicParam);
  // Both pictures are demanded at loading because UpdateScreen shows one or the other, depending
  // on the flag.
  settings.RequireFields("logicParam", {"BeforeSpriteName", "AfterSpriteName"});
}

void LogicSingleRoom::UpdateScreen() {
  SetPicture(Done(logicParam) ? logicParam.AfterSpriteName : logicParam.BeforeSpriteName);
  logicParam.Show();
}

}  // namespace brockwen
