#pragma once

// The views with two steps, of which the second is offered only after the first.

#include "rooms/base_room.h"

namespace brockwen {

class GetAndUseRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  virtual void GetItem(EventButton& eventButton) { ClickGetButton(getParam, eventButton); }
  virtual void UseItem(EventButton& eventButton) { ClickUseButton(useParam, eventButton); }

  GetParam getParam;
  UseParam useParam;
};

class GetAfterUseRoom : public GetAndUseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;
};

// The same, with a way on (`zoomButton`) that the use opens: what lay hidden behind what it removed.
class GetAfterUseWithWayOnRoom : public GetAfterUseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;

  SceneObject* zoomButton = nullptr;
};

class UseAfterGetManager : public GetAndUseRoom {
 protected:
  void Read(Settings& settings) override;
  void UpdateScreen() override;
};

class UseAfterUseRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void UseItem1(EventButton& eventButton) { ClickUseButton(useParam1, eventButton); }
  virtual void UseItem2(EventButton& eventButton) { ClickUseButton(useParam2, eventButton); }

  UseParam useParam1;
  UseParam useParam2;
};

}  // namespace brockwen
