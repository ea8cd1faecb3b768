#pragma once

// The views in which one item of the bar is used.

#include "rooms/base_room.h"

namespace brockwen {

class UseRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void UseItem(EventButton& eventButton) { ClickUseButton(useParam, eventButton); }

  UseParam useParam;
};

// The way out, in most games. The item comes back into the bar, so that the ending can be played again.
class EndingRoom : public UseRoom {
 protected:
  void UseItem(EventButton& eventButton) override;
  void OnAnimeEnd() override;
};

// Before and after are images of their own, which make way for the animation.
class RoomUseItemImageManager : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;
  void OnAnimeStart() override;

  SceneObject* beforeImage = nullptr;
  SceneObject* afterImage = nullptr;
};

// The use is offered once a lock, which has a view of its own, is solved.
class UseAfterLogicRoom : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  LogicParam logicParam;
  SceneObject* zoomLogicArea = nullptr;
};

// Someone must be spoken to first, and then shows in a balloon what they want.
class UseAfterTalkManager : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  void OnAnimeStart() override { SetShown(balloon, false); }
  virtual void Talk(EventButton& eventButton);

  EventButton* talkButton = nullptr;
  LogicFlags talkFlag = LogicFlags::None;
  SceneObject* balloon = nullptr;
};

// One use, and displays that follow flags.
class UseAndLogicRoom : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  std::vector<LogicParam> logicParams;
};

// After the use, a flag that is set elsewhere changes the picture once more.
class FlagAfterUseRoom : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  LogicParam flagParam;
};

// After the use, a tap sets something off.
class EventAfterUseRoom : public UseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void AnimeEvent(EventButton& tapped);

  SpriteName afterSpriteName;
  EventButton* eventButton = nullptr;
  LogicFlags eventFlag = LogicFlags::None;
  AnimeParam animeParam;
};

}  // namespace brockwen
