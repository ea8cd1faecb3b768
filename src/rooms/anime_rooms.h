#pragma once

// The views that change no progress.

#include "rooms/base_room.h"

namespace brockwen {

// A tap plays an animation, and then all is as it was.
class AnimeAfterTapRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override { SetPicture(defaultSprite); }
  virtual void TapAnime(EventButton& eventButton) { Animate(animeParams, eventButton); }

  SpriteName defaultSprite;
  EventButton* animeButton = nullptr;
  AnimeParam animeParams;
};

// The same, but the player may use the interface, or leave, while it plays.
class AnimeAfterTapRoomNew : public AnimeAfterTapRoom {
 protected:
  void UpdateScreen() override;
  void TapAnime(EventButton& eventButton) override;
};

// Plays for as long as it is shown.
class AnimeRoomManager : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override {}
  virtual Routine animeEndless();

  SpriteName defaultSprite;
  AnimeParam animeList;
};

// Sets its image's picture once.
class NoChangeRoom final : public Component {
  void Read(Settings& settings) override;
  void OnStart() override;

  SpriteName spriteName;
  Image* image = nullptr;
};

}  // namespace brockwen
