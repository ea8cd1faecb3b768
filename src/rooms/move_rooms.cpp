/*
 * Runs the passages and doors: a tap or the use of an item starts an animation, and OnAnimeEnd
 * then moves to the destination. The move hangs on the animation's end and not on the tap, so a
 * new way of opening needs only to call Animate. What is offered to the player is worked out again
 * from the flags in UpdateScreen.
 */
#include "rooms/move_rooms.h"

namespace brockwen {

void MoveAfterAnimeRoom::Read(Settings& settings) {
  settings.Required("defaultImageName", defaultImageName);
  settings.Optional("moveButton", moveButton);
  settings.Required("destinationRoom", destinationRoom);
  settings.Optional("animeParams", animeParams);
}

void MoveAfterAnimeRoom::OnActivate() {
  AddClickHandler(moveButton, &MoveAfterAnimeRoom::Move);
  UpdateScreen();
}

void MoveAfterAnimeRoom::UpdateScreen() {
  SetPicture(defaultImageName);
  // OnAnimeStart hides this button, so it has to be shown again here, or the passage could not be
  // taken a second time.
  SetShown(moveButton, true);
}

void MoveAfterAnimeRoom::Move(EventButton& eventButton) { Animate(animeParams, eventButton); }

void MoveAfterUseRoom::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Required("destinationRoom", destinationRoom);
}

void MoveAfterUseAfterTalkRoom::Read(Settings& settings) {
  UseAfterTalkManager::Read(settings);
  settings.Required("destRoom", destRoom);
}

void DoorAfterLogicRoom::Read(Settings& settings) {
  settings.Required("defaultSprite", defaultSprite);
  settings.Optional("openAnimeParam", openAnimeParam);
  settings.Required("logicFlag", logicFlag);
  settings.Required("zoomLogicArea", zoomLogicArea);
  settings.Required("openButton", openButton);
  settings.Required("destinationRoom", destinationRoom);
}

void DoorAfterLogicRoom::OnActivate() {
  UpdateScreen();
  AddClickHandler(openButton, &DoorAfterLogicRoom::Open);
}

void DoorAfterLogicRoom::UpdateScreen() {
  SetPicture(defaultSprite);
  // The two conditions are opposites: until the flag is Clear the player can only go to the lock,
  // and from then on only open the door.
  SetShown(zoomLogicArea, !Clear(logicFlag));
  SetShown(openButton, Clear(logicFlag));
}

void DoorAfterLogicRoom::Open(EventButton& eventButton) { Animate(openAnimeParam, eventButton); }

void DoorAfterUseRoom::Read(Settings& settings) {
  MoveAfterUseRoom::Read(settings);
  settings.Required("openButton", openButton);
}

void DoorAfterUseRoom::OnActivate() {
  // The base subscribes what the use of the item needs; the tap on the open door is added to that.
  UseRoom::OnActivate();
  AddClickHandler(openButton, &DoorAfterUseRoom::Open);
}

void DoorAfterUseRoom::Open(EventButton& eventButton) { Animate(useParam.AnimeParams, eventButton); }

void DoorAfterUseRoom2Manager::Read(Settings& settings) {
  DoorAfterUseRoom::Read(settings);
  settings.Optional("animeOpen", animeOpen);
}

// No subscription of its own is needed: the base subscribes a pointer to the virtual Open, and a
// call through it lands here.
void DoorAfterUseRoom2Manager::Open(EventButton& eventButton) { Animate(animeOpen, eventButton); }

}  // namespace brockwen
