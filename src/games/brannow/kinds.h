#pragma once

// The room kinds of Kulmora that a view of its own can be, as well as being placed as they are.

#include "games/brannow/view.h"

namespace brockwen::brannow {

// One use that plays its frames and leads on; it is offered on every visit.
class Brannow_UsedItemAndOpenRoom_Manager : public BrannowView {
 protected:
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("animeImages", animeImages);
    settings.Required("destinationRoom", destinationRoom);
    settings.Required("usedButton", usedButton);
  }

  void OnActivate() override {
    Listen(usedButton, [this] { PlayFramesThenMove(animeImages, usedButton, destinationRoom); });
    UpdateScreen();
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(usedButton, true);
  }

  SpriteName defaultImage;
  Frames animeImages;
  Room* destinationRoom = nullptr;
  ItemUsedButton* usedButton = nullptr;
};

}  // namespace brockwen::brannow
