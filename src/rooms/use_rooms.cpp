/*
 * Reads, draws and runs the rooms where one item is used. A room's Read adds its own settings to
 * UseRoom's. OnActivate first draws and then attaches the tap handlers. UpdateScreen works out
 * picture and buttons anew from item, flag and logic state, so the rooms keep no progress of their
 * own and can be redrawn at any time.
 */
#include "rooms/use_rooms.h"

#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"

namespace brockwen {

void UseRoom::Read(Settings& settings) {
  settings.Required("useParam", useParam);
  settings.RequireFields("useParam", {"BeforeSpriteName", "AfterSpriteName"});
}

void UseRoom::OnActivate() {
  UpdateScreen();
  // UseItem is virtual, so this one registration also reaches EndingRoom's version.
  AddClickHandler(useParam.UseButton, &UseRoom::UseItem);
}

void UseRoom::UpdateScreen() {
  SetPicture(Done(useParam) ? useParam.AfterSpriteName : useParam.BeforeSpriteName);
  useParam.Show();
}

void EndingRoom::UseItem(EventButton& eventButton) {
  // When UsedItem says no, the tap ends here: no sound, no returned item, and no animation that
  // would lead on to OnAnimeEnd.
  if (!UsedItem(useParam)) return;
  SoundManager::Play(eventButton.ClickSound());
  ItemManager::Instance().AddItem(useParam.ItemType);
  Animate(useParam.AnimeParams);
}

void EndingRoom::OnAnimeEnd() { GameManager::Instance().EndGame(); }

void RoomUseItemImageManager::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Optional("beforeImage", beforeImage);
  settings.Optional("afterImage", afterImage);
}

void RoomUseItemImageManager::UpdateScreen() {
  UseRoom::UpdateScreen();
  SetShown(beforeImage, !Done(useParam));
  SetShown(afterImage, Done(useParam));
}

// Neither image comes back by itself after this; UpdateScreen has to run to show the one that
// fits.
void RoomUseItemImageManager::OnAnimeStart() {
  SetShown(beforeImage, false);
  SetShown(afterImage, false);
}

void UseAfterLogicRoom::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Required("logicParam", logicParam);
  // Only the picture of the unsolved state is taken from logicParam; the other two come from
  // useParam.
  settings.RequireFields("logicParam", {"BeforeSpriteName"});
  settings.Optional("zoomLogicArea", zoomLogicArea);
}

// Here, and in FlagAfterUseRoom, the item's status alone tells of the use; the record's flag does not.
void UseAfterLogicRoom::UpdateScreen() {
  // Solved but not yet used makes both conditions false, so the picture falls back to
  // useParam.BeforeSpriteName. That is also the one state in which the use button is offered.
  const bool solved = Done(logicParam);
  const bool used = Used(useParam.ItemType);
  SetPicture({{!solved, logicParam.BeforeSpriteName}, {used, useParam.AfterSpriteName}},
             useParam.BeforeSpriteName);
  SetShown(zoomLogicArea, !solved);
  SetShown(useParam.UseButton, solved && !used);
}

void UseAfterTalkManager::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Required("talkButton", talkButton);
  settings.Required("talkFlag", talkFlag);
  settings.Required("balloon", balloon);
}

void UseAfterTalkManager::OnActivate() {
  UseRoom::OnActivate();
  AddClickHandler(talkButton, &UseAfterTalkManager::Talk);
}

void UseAfterTalkManager::UpdateScreen() {
  // The base draws first, so that the calls below have the last word on the use button, which must
  // stay hidden until the talk.
  UseRoom::UpdateScreen();
  // A true Clear counts as talked: ClearFlag in Talk records the talk, it does not undo it.
  const bool talked = Clear(talkFlag);
  SetShown(talkButton, !talked);
  SetShown(balloon, talked && !Done(useParam));
  SetShown(useParam.UseButton, talked && !Done(useParam));
}

void UseAfterTalkManager::Talk(EventButton& eventButton) {
  ClearFlag(talkFlag, eventButton);
  // The redraw has to follow ClearFlag, because it reads the flag to swap the talk button for
  // balloon and use button.
  UpdateScreen();
}

void UseAndLogicRoom::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Required("logicParams", logicParams);
}

void UseAndLogicRoom::UpdateScreen() {
  UseRoom::UpdateScreen();
  for (const LogicParam& param : logicParams) param.Show();
}

void FlagAfterUseRoom::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Required("flagParam", flagParam);
  settings.RequireFields("flagParam", {"AfterSpriteName"});
}

void FlagAfterUseRoom::UpdateScreen() {
  const SpriteName& shown = SetPicture(
      {{!Used(useParam.ItemType), useParam.BeforeSpriteName}, {Done(flagParam), flagParam.AfterSpriteName}},
      useParam.AfterSpriteName);
  // The button follows the picture that was chosen, so the condition for "not used yet" stands in
  // one place.
  SetShown(useParam.UseButton, shown == useParam.BeforeSpriteName);
}

void EventAfterUseRoom::Read(Settings& settings) {
  UseRoom::Read(settings);
  settings.Required("afterSpriteName", afterSpriteName);
  settings.Required("eventButton", eventButton);
  settings.Required("eventFlag", eventFlag);
  settings.Optional("animeParam", animeParam);
}

void EventAfterUseRoom::OnActivate() {
  UseRoom::OnActivate();
  AddClickHandler(eventButton, &EventAfterUseRoom::AnimeEvent);
}

void EventAfterUseRoom::UpdateScreen() {
  // Three pictures follow each other: before the use, after it, and after the event. The event
  // button belongs to the middle one alone.
  const bool happened = Clear(eventFlag);
  SetPicture({{!Done(useParam), useParam.BeforeSpriteName}, {happened, afterSpriteName}},
             useParam.AfterSpriteName);
  useParam.Show();
  SetShown(eventButton, Done(useParam) && !happened);
}

void EventAfterUseRoom::AnimeEvent(EventButton& tapped) {
  // The flag is recorded before the animation starts. Unlike Talk, this method does not redraw.
  ClearFlag(eventFlag, tapped);
  Animate(animeParam);
}

}  // namespace brockwen
