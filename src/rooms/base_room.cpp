/*
 * Gives views their shared steps: choosing a picture, hearing taps, playing animations, and taking
 * or using items. Activation redraws the view, and derived rooms add handlers that OnDeactivate
 * drops again. Taking or using an item changes progress first and then animates; the animation
 * ends in OnAnimeEnd, which by default calls UpdateScreen to draw the new state.
 */
#include "rooms/base_room.h"

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/room_manager.h"
#include "core/sound_manager.h"
#include "rooms/item_buttons.h"

namespace brockwen {

void BaseRoom::OnDeactivate() {
  // Walks a copy, since RemoveClickHandler erases from clickHandlers; going through that virtual
  // call lets an override see each removal.
  for (const auto& [button, subscription] : std::vector(clickHandlers)) RemoveClickHandler(button);
  subscriptions.clear();
}

Image& BaseRoom::RoomImage() const {
  Image* image = Object().Find<Image>();
  if (!image) throw SceneError(Object().Path() + " has a room behaviour, but is no view.");
  return *image;
}

void BaseRoom::SetPicture(const SpriteName& name) {
  RoomImage().picture = AssetManager::Instance().GetSprite(name);
}

const SpriteName& BaseRoom::SetPicture(std::initializer_list<PictureRule> rules,
                                       const SpriteName& otherwise) {
  // The first match wins, so the order of the rules matters: with false, true, true the second
  // picture shows.
  const auto rule = std::ranges::find(rules, true, &PictureRule::applies);
  const SpriteName& chosen = rule == rules.end() ? otherwise : rule->picture;
  SetPicture(chosen);
  return chosen;
}

void BaseRoom::AddClickHandler(EventButton* button, EventButton::ClickHandler handler) {
  if (button) clickHandlers.emplace_back(button, button->Clicked.Subscribe(std::move(handler)));
}

void BaseRoom::RemoveClickHandler(EventButton* button) {
  std::erase_if(clickHandlers, [button](const auto& each) { return each.first == button; });
}

void BaseRoom::AddCorrectHandler(LogicCheckBaseButton* button, LogicCheckBaseButton::CorrectHandler handler) {
  if (!button) return;
  // Done before subscribing, so the handler is not yet listening during the reset.
  button->ResetInput();
  KeepWhileShown(button->Corrected.Subscribe(std::move(handler)));
}

void BaseRoom::Animate(const AnimeParam& animeParams, SceneObject* inputUI) {
  StartRoutine(DoAnimation(animeParams, inputUI));
}

void BaseRoom::Animate(const AnimeParam& animeParams, const EventButton& tapped) {
  SoundManager::Play(tapped.ClickSound());
  Animate(animeParams);
}

// animeParams is held by reference across the wait, so it must outlive the routine; a temporary
// would dangle.
Routine BaseRoom::DoAnimation(const AnimeParam& animeParams, SceneObject* inputUI) {
  OnAnimeStart();
  if (animeParams.Exists()) co_await GameManager::Instance().DoAnime(RoomImage(), animeParams, inputUI);
  OnAnimeEnd();
}

Routine BaseRoom::DoAnimeWithoutHide(const AnimeParam& animeParams) {
  OnAnimeStart();
  co_await GameManager::Instance().DoAnimeWithoutHide(RoomImage(), animeParams);
  OnAnimeEnd();
}

void BaseRoom::ClickGetButton(const GetParam& param, EventButton& eventButton) {
  SoundManager::Play(eventButton.ClickSound());
  ItemManager::Instance().AddItem(param.ItemType);
  Animate(param.AnimeParams);
}

void BaseRoom::ClickUseButton(const UseParam& param, EventButton& eventButton) {
  if (TryUse(param, eventButton)) Animate(param.AnimeParams);
}

bool BaseRoom::UsedItem(const UseParam& param) {
  return UseSelectedItem(param.ItemType, param.RemoveItem, param.UsedFlag);
}

bool BaseRoom::TryUse(const UseParam& param, EventButton& eventButton) {
  // Comes first, so that a wrong item makes no sound and hands nothing out.
  if (!UsedItem(param)) return false;
  SoundManager::Play(eventButton.ClickSound());
  if (param.ItemGotAfterUsed != ItemTypes::None) ItemManager::Instance().AddItem(param.ItemGotAfterUsed);
  return true;
}

// Does not redraw: the caller must run UpdateScreen or an animation for the view to show the
// change.
void BaseRoom::ClearFlag(LogicFlags flag, const EventButton& eventButton) {
  SoundManager::Play(eventButton.ClickSound());
  DataManager::Instance().SaveFlagStatus(flag, LogicStatus::Clear);
}

// destination must not be null.
void BaseRoom::MoveTo(Room* destination) { RoomManager::Instance().MoveRoom(*destination); }

}  // namespace brockwen
