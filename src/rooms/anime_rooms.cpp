/*
 * Plays room animations without saving progress: once per tap, or in a loop while the view is
 * shown.
 */
#include "rooms/anime_rooms.h"

#include "core/asset_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"

namespace brockwen {

void AnimeAfterTapRoom::Read(Settings& settings) {
  settings.Required("defaultSprite", defaultSprite);
  settings.Required("animeButton", animeButton);
  settings.Required("animeParams", animeParams);
}

void AnimeAfterTapRoom::OnActivate() {
  UpdateScreen();
  AddClickHandler(animeButton, &AnimeAfterTapRoom::TapAnime);
}

void AnimeAfterTapRoomNew::UpdateScreen() {
  AnimeAfterTapRoom::UpdateScreen();
  SetShown(animeButton, true);
}

void AnimeAfterTapRoomNew::TapAnime(EventButton& eventButton) {
  SoundManager::Play(eventButton.ClickSound());
  // Hidden so that a second tap cannot start another run; DoAnimeWithoutHide ends in OnAnimeEnd,
  // whose UpdateScreen shows the button again.
  SetShown(animeButton, false);
  StartRoutine(DoAnimeWithoutHide(animeParams));
}

void AnimeRoomManager::Read(Settings& settings) {
  settings.Required("defaultSprite", defaultSprite);
  settings.Required("animeList", animeList);
  // animeEndless has no wait of its own apart from playing these frames.
  settings.Check(
      "animeList", [this] { return animeList.Exists(); }, "an endless animation needs at least one frame");
}

void AnimeRoomManager::OnActivate() {
  SetPicture(defaultSprite);
  StartRoutine(animeEndless(), RoutineKind::Ambient);
}

// Calls GameManager directly, past BaseRoom's version and its OnAnimeStart and OnAnimeEnd hooks.
Routine AnimeRoomManager::animeEndless() {
  while (true) co_await GameManager::Instance().DoAnimeWithoutHide(RoomImage(), animeList);
}

void NoChangeRoom::Read(Settings& settings) {
  settings.Required("spriteName", spriteName);
  settings.Own(image);
}

void NoChangeRoom::OnStart() { image->picture = AssetManager::Instance().GetSprite(spriteName); }

}  // namespace brockwen
