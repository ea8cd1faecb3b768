// The waiting room: the window bench with its trunk, cabinet and cushions, and the clock wall with the
// luggage lockers, the loft and the station clock where the kulmora lives.

#include "engine/component_table.h"
#include "games/brannow/brannow.h"
#include "games/brannow/kinds.h"
#include "games/brannow/view.h"

namespace brockwen::brannow {
namespace {

// The window wall; the hammer has broken the piggy bank on the cabinet.
class Brannow_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
  }

  void UpdateScreen() override { SetPicture(Used(Hammer) ? afterImage : beforeImage); }

  SpriteName beforeImage;
  SpriteName afterImage;
};

// The lost-luggage trunk under the bench: its key lifts the lid, and the parcel lies inside.
class Brannow_01_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("gotBagButton", gotBagButton);
  }

  void OnActivate() override {
    Redraw(gotBagButton);
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool open = Used(TrunkKey);
    const SpriteName& chosen = SetPicture({{!open, closeImage}, {Got(Parcel), openOffImage}}, openOnImage);
    SetShown(zoomButton, !open);
    ShowWith(gotBagButton, chosen, openOnImage);
  }

  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  SceneObject* zoomButton = nullptr;
  ItemGotButton* gotBagButton = nullptr;
};

// The trunk's lock: the key turns, and the lid springs up.
class Brannow_01_01_01_Manager final : public Brannow_UsedItemAndOpenRoom_Manager {};

// The cabinet under the window, shut by its dials; the clock key hangs inside, and the piggy bank stands on
// top until the hammer breaks it.
class Brannow_01_02_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("afterImage", afterImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("gotNailButton", gotNailButton);
  }

  void OnActivate() override {
    Redraw(gotNailButton);
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture(
        {{!Clear(CabinetSolved), closeImage}, {Used(Hammer), afterImage}, {Got(ClockKey), openOffImage}},
        openOnImage);
    ShowWith(zoomButton, chosen, closeImage);
    ShowWith(gotNailButton, chosen, openOnImage);
  }

  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  SpriteName afterImage;
  SceneObject* zoomButton = nullptr;
  ItemGotButton* gotNailButton = nullptr;
};

// A cushion on the bench, lifted by a tap, with the trunk's key under it. It falls back on every visit.
class Brannow_01_02_03_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("downImage", downImage);
    settings.Required("upOnImage", upOnImage);
    settings.Required("upOffImage", upOffImage);
    settings.Required("gotKeyButton", gotKeyButton);
    settings.Required("pillowButton", pillowButton);
  }

  void OnActivate() override {
    isPillowUp = false;
    Redraw(gotKeyButton);
    Listen(pillowButton, [this](EventButton& tapped) { PillowUp(tapped); });
    UpdateScreen();
  }

  void PillowUp(EventButton& tapped) {
    PlaySound(tapped);
    isPillowUp = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture({{!isPillowUp, downImage}, {Got(TrunkKey), upOffImage}}, upOnImage);
    ShowWith(pillowButton, chosen, downImage);
    ShowWith(gotKeyButton, chosen, upOnImage);
  }

  SpriteName downImage;
  SpriteName upOnImage;
  SpriteName upOffImage;
  ItemGotButton* gotKeyButton = nullptr;
  EventButton* pillowButton = nullptr;
  bool isPillowUp = false;
};

// The clock wall. What has changed there follows the progress in the drawing; the picture names the latest.
class Brannow_02_Manager : public BrannowView {
 protected:
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("openImage", openImage);
    settings.Required("ladderImage", ladderImage);
    settings.Required("openBoxOnImage", openBoxOnImage);
    settings.Required("openBoxOffImage", openBoxOffImage);
    settings.Required("hotcakeImage", hotcakeImage);
    settings.Required("juiceImage", juiceImage);
    settings.Required("coinImage", coinImage);
  }

  void UpdateScreen() override {
    SetPicture({{Used(Coin), coinImage},
                {Used(Juice), juiceImage},
                {Used(Hotcake), hotcakeImage},
                {Got(WheelEmblem), openBoxOffImage},
                {Used(BoxKey), openBoxOnImage},
                {Used(HookPole), ladderImage},
                {Used(ClockKey), openImage}},
               defaultImage);
  }

  SpriteName defaultImage;
  SpriteName openImage;
  SpriteName ladderImage;
  SpriteName openBoxOnImage;
  SpriteName openBoxOffImage;
  SpriteName hotcakeImage;
  SpriteName juiceImage;
  SpriteName coinImage;
};

// The luggage lockers: the top and the bottom one each have dials, and the box between them a keyhole.
class Brannow_02_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("gotItemType", gotItemType);
    settings.Required("usedItemType", usedItemType);
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("itemOnSprite", itemOnSprite);
    settings.Required("itemOffSprite", itemOffSprite);
    settings.Required("openTopButton", openTopButton);
    settings.Required("zoomTopButton", zoomTopButton);
    settings.Required("openBottomButton", openBottomButton);
    settings.Required("zoomBottomButton", zoomBottomButton);
  }

  void UpdateScreen() override {
    SetPicture({{!Used(usedItemType), beforeSprite}, {Got(gotItemType), itemOffSprite}}, itemOnSprite);
    const bool top = Clear(TopLockerSolved);
    const bool bottom = Clear(BottomLockerSolved);
    SetShown(zoomTopButton, !top);
    SetShown(openTopButton, top);
    SetShown(zoomBottomButton, !bottom);
    SetShown(openBottomButton, bottom);
  }

  ItemTypes gotItemType = ItemTypes::None;
  ItemTypes usedItemType = ItemTypes::None;
  SpriteName beforeSprite;
  SpriteName itemOnSprite;
  SpriteName itemOffSprite;
  SceneObject* openTopButton = nullptr;
  SceneObject* zoomTopButton = nullptr;
  SceneObject* openBottomButton = nullptr;
  SceneObject* zoomBottomButton = nullptr;
};

// The box in the middle locker, which the loft's key opens; the wheel emblem lies in it.
class Brannow_02_01_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("afterButtons", afterButtons);
    settings.Required("usedButton", usedButton);
    settings.Required("animeImages", animeImages);
  }

  void OnActivate() override {
    Listen(usedButton, [this] { PlayFramesThenRedraw(animeImages, usedButton); });
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool open = Used(BoxKey);
    SetPicture({{!open, closeImage}, {Got(WheelEmblem), openOffImage}}, openOnImage);
    SetShown(afterButtons, open);
    SetShown(usedButton, !open);
  }

  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  SceneObject* afterButtons = nullptr;
  ItemUsedButton* usedButton = nullptr;
  Frames animeImages;
};

// The station clock: its key opens the face, and behind it the kulmora keeps what it was given at its
// counter. The keyhole stays until the key is used and the way in stays after, whatever has been traded.
class Brannow_02_02_Manager : public BrannowView {
 protected:
  void Read(Settings& settings) override {
    settings.Required("itemType", itemType);
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("animeImages", animeImages);
    settings.Required("afterSprite", afterSprite);
    settings.Required("hotcakeImage", hotcakeImage);
    settings.Required("juiceImage", juiceImage);
    settings.Required("coinImage", coinImage);
    settings.Optional("usedItemButton", usedItemButton);
    settings.Optional("zoomButton", zoomButton);
  }

  void OnActivate() override {
    Listen(usedItemButton, [this] { PlayFramesThenRedraw(animeImages, usedItemButton); });
    UpdateScreen();
  }

  void UpdateScreen() override {
    SetPicture({{Used(Coin), coinImage},
                {Used(Juice), juiceImage},
                {Used(Hotcake), hotcakeImage},
                {Used(itemType), afterSprite}},
               beforeSprite);
    SetShown(usedItemButton, !Used(itemType));
    SetShown(zoomButton, Used(itemType));
  }

  ItemTypes itemType = ItemTypes::None;
  SpriteName beforeSprite;
  Frames animeImages;
  SpriteName afterSprite;
  SpriteName hotcakeImage;
  SpriteName juiceImage;
  SpriteName coinImage;
  ItemUsedButton* usedItemButton = nullptr;
  SceneObject* zoomButton = nullptr;
};

// Inside the clock: the kulmora peeks out at every visit until the pole's hook, which it sleeps on, is taken.
class Brannow_02_02_01_Manager : public BrannowView {
 protected:
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("animeImages", animeImages);
  }

  void OnActivate() override {
    if (Got(PoleHook)) {
      UpdateScreen();
    } else {
      PlayFramesThenRedraw(animeImages, NoButton);
    }
  }

  void UpdateScreen() override { SetPicture(defaultImage); }

  SpriteName defaultImage;
  Frames animeImages;
};

}  // namespace

void AddWaitingRoomViews(ComponentTable& table) {
  table.Add<Brannow_01_Manager, Brannow_01_01_Manager, Brannow_01_01_01_Manager, Brannow_01_02_01_Manager,
            Brannow_01_02_03_01_Manager, Brannow_02_Manager, Brannow_02_01_Manager, Brannow_02_01_01_Manager,
            Brannow_02_02_Manager, Brannow_02_02_01_Manager>();
}

}  // namespace brockwen::brannow
