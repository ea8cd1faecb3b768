#pragma once

// The view of a lock, and the views that show what a solved lock has changed.

#include "rooms/base_room.h"

namespace brockwen {

class LogicBaseRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  // The answer button has played "correct" and saved its flag.
  virtual void Correct() = 0;

  LogicCheckBaseButton* logicCheckButton = nullptr;
};

// The right answer leads on, however often it is given.
class MoveAfterLogicRoom : public LogicBaseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;
  void Correct() override { Animate(animeParam, inputUI); }
  void OnAnimeEnd() override { MoveTo(destinationRoom); }

  SpriteName logicSpriteName;
  SceneObject* inputUI = nullptr;
  Room* destinationRoom = nullptr;
  AnimeParam animeParam;
};

// One picture, and displays that follow flags.
class LogicMultiRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  SpriteName defaultSpriteName;
  std::vector<LogicParam> logicParams;
};

// The picture follows one flag.
class LogicSingleRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  LogicParam logicParam;
};

}  // namespace brockwen
