#pragma once

// The views in which there is something to take.

#include "rooms/base_room.h"

namespace brockwen {

// One item to take.
class GetRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void GetItem(EventButton& eventButton) { ClickGetButton(getParam, eventButton); }

  GetParam getParam;
};

// The item shows once a lock, which has a view of its own, is solved.
class GetAfterLogicRoom : public GetRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  LogicParam logicParam;
  SceneObject* zoomLogicArea = nullptr;
};

// The item lies under a lid that is shut again at each visit.
class GetAfterOpenRoomManager : public GetRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void OpenAnime(EventButton& eventButton);

  SpriteName defaultSpriteName;
  EventButton* openButton = nullptr;
  AnimeParam openAnimeParams;
  bool isOpen = false;
};

// One item to take, and displays that follow flags.
class GetAndLogicRoom : public GetRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  std::vector<LogicParam> logicParams;
};

// A lock and its prize in one view.
class RoomGetItemAfterLogicManager : public GetRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  // The lock opens through its animation, if it has one, before its prize shows.
  virtual void Correct();

  LogicCheckBaseButton* logicCheckButton = nullptr;
  LogicFlags flagType = LogicFlags::None;
  SpriteName beforeImage;
  SceneObject* inputUI = nullptr;
  AnimeParam animeParam;
};

// The item is an image of its own.
class RoomGetItemImageManager : public GetRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  SceneObject* itemImage = nullptr;
};

// The take leads on to another view.
class MoveAfterGetRoom : public GetRoom {
 protected:
  void Read(Settings& settings) override;
  void OnAnimeEnd() override { MoveTo(destinationRoom); }

  Room* destinationRoom = nullptr;
};

}  // namespace brockwen
