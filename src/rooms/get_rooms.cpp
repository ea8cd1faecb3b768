/*
 * Draws views with an item to take, and hands it out on a tap. GetRoom subscribes its button to
 * GetItem, which adds the item and animates; the other rooms build on that path, most of them by
 * extending UpdateScreen with a condition such as a solved lock or an open lid. Progress is read
 * afresh at each redraw; only isOpen is kept in the room, for one visit.
 */
#include "rooms/get_rooms.h"

namespace brockwen {

void GetRoom::Read(Settings& settings) {
  settings.Required("getParam", getParam);
  settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName"});
}

void GetRoom::OnActivate() {
  UpdateScreen();
  AddClickHandler(getParam.GetButton, &GetRoom::GetItem);
}

void GetRoom::UpdateScreen() {
  SetPicture(Done(getParam) ? getParam.AfterSpriteName : getParam.BeforeSpriteName);
  getParam.Show();
}

void GetAfterLogicRoom::Read(Settings& settings) {
  GetRoom::Read(settings);
  settings.Required("logicParam", logicParam);
  settings.RequireFields("logicParam", {"BeforeSpriteName"});
  settings.Optional("zoomLogicArea", zoomLogicArea);
}

void GetAfterLogicRoom::UpdateScreen() {
  const bool solved = Done(logicParam);
  // Solved but not yet taken matches neither rule and falls to getParam's BeforeSpriteName.
  SetPicture({{!solved, logicParam.BeforeSpriteName}, {Done(getParam), getParam.AfterSpriteName}},
             getParam.BeforeSpriteName);
  SetShown(zoomLogicArea, !solved);
  SetShown(getParam.GetButton, solved && !Done(getParam));
}

void GetAfterOpenRoomManager::Read(Settings& settings) {
  GetRoom::Read(settings);
  settings.Required("defaultSpriteName", defaultSpriteName);
  settings.Required("openButton", openButton);
  settings.Optional("openAnimeParams", openAnimeParams);
}

void GetAfterOpenRoomManager::OnActivate() {
  // Must precede GetRoom::OnActivate, whose UpdateScreen reads it; otherwise a lid opened last
  // time would be drawn open.
  isOpen = false;
  GetRoom::OnActivate();
  AddClickHandler(openButton, &GetAfterOpenRoomManager::OpenAnime);
}

void GetAfterOpenRoomManager::UpdateScreen() {
  SetPicture({{!isOpen, defaultSpriteName}, {Done(getParam), getParam.AfterSpriteName}},
             getParam.BeforeSpriteName);
  SetShown(openButton, !isOpen);
  SetShown(getParam.GetButton, isOpen && !Done(getParam));
}

void GetAfterOpenRoomManager::OpenAnime(EventButton& eventButton) {
  // Set before animating, because the redraw at the end, which comes at once without frames, must
  // find the lid open.
  isOpen = true;
  Animate(openAnimeParams, eventButton);
}

void GetAndLogicRoom::Read(Settings& settings) {
  GetRoom::Read(settings);
  settings.Required("logicParams", logicParams);
}

void GetAndLogicRoom::UpdateScreen() {
  GetRoom::UpdateScreen();
  for (const LogicParam& param : logicParams) param.Show();
}

void RoomGetItemAfterLogicManager::Read(Settings& settings) {
  GetRoom::Read(settings);
  settings.Optional("logicCheckButton", logicCheckButton);
  settings.Required("flagType", flagType);
  settings.Required("beforeImage", beforeImage);
  settings.Optional("inputUI", inputUI);
  settings.Optional("animeParam", animeParam);
}

void RoomGetItemAfterLogicManager::OnActivate() {
  GetRoom::OnActivate();
  AddCorrectHandler(logicCheckButton, [this] { Correct(); });
}

// Saves nothing itself, so the prize shows only if flagType is Clear by the time of the redraw.
void RoomGetItemAfterLogicManager::Correct() {
  if (animeParam.Exists()) return Animate(animeParam, inputUI);
  UpdateScreen();
}

void RoomGetItemAfterLogicManager::UpdateScreen() {
  SetShown(inputUI, !Clear(flagType));
  if (Clear(flagType)) return GetRoom::UpdateScreen();
  SetPicture(beforeImage);
  // GetRoom::UpdateScreen is skipped while locked, so the button has to be hidden here.
  SetShown(getParam.GetButton, false);
}

void RoomGetItemImageManager::Read(Settings& settings) {
  GetRoom::Read(settings);
  settings.Required("itemImage", itemImage);
}

void RoomGetItemImageManager::UpdateScreen() {
  GetRoom::UpdateScreen();
  SetShown(itemImage, !Done(getParam));
}

void MoveAfterGetRoom::Read(Settings& settings) {
  GetRoom::Read(settings);
  // Required because MoveTo dereferences it; OnAnimeEnd goes there instead of redrawing this view.
  settings.Required("destinationRoom", destinationRoom);
}

}  // namespace brockwen
