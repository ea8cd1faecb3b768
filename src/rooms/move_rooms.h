#pragma once

// The views whose animation ends in another view: passages and doors.

#include "rooms/use_rooms.h"

namespace brockwen {

// A tap leads on.
class MoveAfterAnimeRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  void OnAnimeStart() override { SetShown(moveButton, false); }
  void OnAnimeEnd() override { MoveTo(destinationRoom); }
  virtual void Move(EventButton& eventButton);

  SpriteName defaultImageName;
  EventButton* moveButton = nullptr;
  Room* destinationRoom = nullptr;
  AnimeParam animeParams;
};

class MoveAfterUseRoom : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnAnimeEnd() override { MoveTo(destinationRoom); }

  Room* destinationRoom = nullptr;
};

class MoveAfterUseAfterTalkRoom : public UseAfterTalkManager {
 protected:
  void Read(Settings& settings) override;
  void OnAnimeEnd() override { MoveTo(destRoom); }

  Room* destRoom = nullptr;
};

// A door that opens to a tap once its lock, which has a view of its own, is solved.
class DoorAfterLogicRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  void OnAnimeEnd() override { MoveTo(destinationRoom); }
  virtual void Open(EventButton& eventButton);

  SpriteName defaultSprite;
  AnimeParam openAnimeParam;
  LogicFlags logicFlag = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  EventButton* openButton = nullptr;
  Room* destinationRoom = nullptr;
};

// A door that an item opens the first time, and a tap after that, with the same animation. Nothing here hides
// `openButton`: make it the record's AfterUI.
class DoorAfterUseRoom : public MoveAfterUseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  virtual void Open(EventButton& eventButton);

  EventButton* openButton = nullptr;
};

// The same, with an animation of its own for the tap.
class DoorAfterUseRoom2Manager : public DoorAfterUseRoom {
 protected:
  void Read(Settings& settings) override;
  void Open(EventButton& eventButton) override;

  AnimeParam animeOpen;
};

}  // namespace brockwen
