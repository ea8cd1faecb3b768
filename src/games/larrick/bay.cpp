// The bay: the workbench with its parcel and drawer, the robot's pod, the shutter to the workshop with the
// floor hatch, and the desk with the toolbox and the lamp.

#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"
#include "games/larrick/larrick.h"
#include "rooms/base_room.h"

namespace brockwen::larrick {
namespace {

// The workbench wall: the parcel, the drawer under it, and the panel beside them.
class Larrick_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("maskBox", maskBox);
    settings.Required("maskBody", maskBody);
    settings.Required("maskCard", maskCard);
    settings.Required("maskDriver", maskDriver);
    settings.Required("maskOpen", maskOpen);
  }

  void UpdateScreen() override {
    const bool driverTaken = Got(Driver);
    const bool drawerOpen = Used(CardKey);
    const bool cardTaken = Got(CardKey);
    const bool parcelCut = Used(Knife);
    SetShown(maskDriver, !driverTaken && drawerOpen);
    SetShown(maskBody, !driverTaken && !drawerOpen && cardTaken);
    SetShown(maskCard, !driverTaken && !drawerOpen && !cardTaken && parcelCut);
    SetShown(maskBox, !driverTaken && !drawerOpen && !cardTaken && !parcelCut);
    SetShown(maskOpen, Clear(PanelOff));
  }

  SceneObject* maskBox = nullptr;
  SceneObject* maskBody = nullptr;
  SceneObject* maskCard = nullptr;
  SceneObject* maskDriver = nullptr;
  SceneObject* maskOpen = nullptr;
};

// The bench top: the parcel, and the drawer that the card unlocks.
class Larrick_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultSpriteName", defaultSpriteName);
    settings.Required("boxSpriteName", boxSpriteName);
    settings.Required("bodySpriteName", bodySpriteName);
    settings.Required("cardSpriteName", cardSpriteName);
    settings.Required("driverSpriteName", driverSpriteName);
    settings.Required("getDriverParam", getDriverParam);
    settings.RequireFields("getDriverParam", {"GetButton"});
    settings.Required("zoomBox", zoomBox);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getDriverParam.GetButton, &Larrick_01_02_Manager::GetDirver);
  }

  void UpdateScreen() override {
    SetPicture({{Got(Driver), defaultSpriteName},
                {Used(CardKey), driverSpriteName},
                {Got(CardKey), bodySpriteName},
                {Used(Knife), cardSpriteName}},
               boxSpriteName);
    SetShown(zoomBox, not Used(CardKey));
    SetShown(getDriverParam.GetButton, Used(CardKey) and not Got(Driver));
  }

  void GetDirver(EventButton& tapped) { ClickGetButton(getDriverParam, tapped); }

  SpriteName defaultSpriteName;
  SpriteName boxSpriteName;
  SpriteName bodySpriteName;
  SpriteName cardSpriteName;
  SpriteName driverSpriteName;
  GetParam getDriverParam;
  SceneObject* zoomBox = nullptr;
};

// The parcel, taped shut, with the card key packed inside.
class Larrick_01_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprBox", sprBox);
    settings.Required("sprBodyWithCardKey", sprBodyWithCardKey);
    settings.Required("sprBody", sprBody);
    settings.Required("useKnifeParam", useKnifeParam);
    settings.RequireFields("useKnifeParam", {"UseButton"});
    settings.Required("getCardKeyParam", getCardKeyParam);
    settings.RequireFields("getCardKeyParam", {"GetButton"});
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useKnifeParam.UseButton, &Larrick_01_02_01_Manager::UseKnife);
    AddClickHandler(getCardKeyParam.GetButton, &Larrick_01_02_01_Manager::GetCardKey);
  }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{Got(CardKey), sprBody}, {Used(Knife), sprBodyWithCardKey}}, sprBox);
    SetShown(useKnifeParam.UseButton, shown == sprBox);
    SetShown(getCardKeyParam.GetButton, shown == sprBodyWithCardKey);
  }

  void UseKnife(EventButton& tapped) { ClickUseButton(useKnifeParam, tapped); }
  void GetCardKey(EventButton& tapped) { ClickGetButton(getCardKeyParam, tapped); }

  SpriteName sprBox;
  SpriteName sprBodyWithCardKey;
  SpriteName sprBody;
  UseParam useKnifeParam;
  GetParam getCardKeyParam;
};

// The panel beside the bench: a shutter that the card lifts, then four screws for the driver. The driver
// stays in the bar, for it has more screws to turn.
class Larrick_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("driverImage", driverImage);
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useParam.UseButton, &Larrick_01_03_Manager::UseItem);
  }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{not Used(CardKey), driverImage}, {Clear(PanelOff), afterImage}}, beforeImage);
    SetShown(useParam.UseButton, shown == beforeImage);
    SetShown(zoomButton, shown == afterImage);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  SpriteName driverImage;
  SpriteName beforeImage;
  SpriteName afterImage;
  UseParam useParam;
  SceneObject* zoomButton = nullptr;
};

// The robot's pod: the robot stands in it from the card's unlocking until the hoist takes it, and wakes when
// the pod is switched on.
class Larrick_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgBody", imgBody);
    settings.Required("imgSwitch", imgSwitch);
    settings.Required("sprBefore", sprBefore);
    settings.Required("sprAfter", sprAfter);
    settings.Required("sprSwitchOn", sprSwitchOn);
    settings.Required("sprSwitchOff", sprSwitchOff);
    settings.Optional("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const bool powered = Clear(PodPowered);
    const bool body = Used(CardKey) and not Used(Crank);
    Overlay(*imgBody, body, powered ? sprAfter : sprBefore);
    Overlay(*imgSwitch, Clear(PodCoverOff), powered ? sprSwitchOn : sprSwitchOff);
    SetShown(zoomButton, powered && body);
  }

  Image* imgBody = nullptr;
  Image* imgSwitch = nullptr;
  SpriteName sprBefore;
  SpriteName sprAfter;
  SpriteName sprSwitchOn;
  SpriteName sprSwitchOff;
  SceneObject* zoomButton = nullptr;
};

// The pod's control box: a cover screwed on, and under it the push button that wakes the robot.
class Larrick_02_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("coverImage", coverImage);
    settings.Required("offImage", offImage);
    settings.Required("onImage", onImage);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("pushButton", pushButton);
    settings.Required("animePush", animePush);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useParam.UseButton, &Larrick_02_01_01_Manager::UseItem);
    AddClickHandler(pushButton, &Larrick_02_01_01_Manager::PushButton);
  }

  void UpdateScreen() override {
    SetPicture({{Clear(PodPowered), onImage}, {Clear(PodCoverOff), offImage}}, coverImage);
    SetShown(useParam.UseButton, not Clear(PodCoverOff));
    SetShown(pushButton, Clear(PodCoverOff) and not Clear(PodPowered));
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void PushButton(EventButton& tapped) {
    ClearFlag(PodPowered, tapped);
    Animate(animePush);
  }

  SpriteName coverImage;
  SpriteName offImage;
  SpriteName onImage;
  UseParam useParam;
  EventButton* pushButton = nullptr;
  AnimeParam animePush;
};

// The shutter wall: the shutter to the workshop, and the floor hatch.
class Larrick_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("openImage", openImage);
    settings.Required("sprOpen", sprOpen);
    settings.Required("sprOpen2", sprOpen2);
    settings.Required("stringOffImage", stringOffImage);
    settings.Required("boxImage", boxImage);
  }

  void UpdateScreen() override {
    Overlay(*openImage, Clear(ShutterSolved), Used(Gear) ? sprOpen2 : sprOpen);
    SetShown(stringOffImage, Used(Sling));
    SetShown(boxImage, Clear(HatchOff));
  }

  Image* openImage = nullptr;
  SpriteName sprOpen;
  SpriteName sprOpen2;
  SceneObject* stringOffImage = nullptr;
  SceneObject* boxImage = nullptr;
};

// The shutter: its keypad until it is solved, and then the way through.
class Larrick_03_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("sprOpen", sprOpen);
    settings.Required("inputButton", inputButton);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const bool open = Clear(ShutterSolved);
    SetPicture(open ? sprOpen : sprClose);
    SetShown(zoomButton, open);
    SetShown(inputButton, !open);
  }

  SpriteName sprClose;
  SpriteName sprOpen;
  SceneObject* inputButton = nullptr;
  SceneObject* zoomButton = nullptr;
};

// The floor hatch: a screwed cover, and under it a lift plate with the cutters, raised and lowered by its
// pedal. Raised, it shows the cutters on it until they are taken.
class Larrick_03_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("coverImage", coverImage);
    settings.Required("onImage", onImage);
    settings.Required("offImage", offImage);
    settings.Required("upImage", upImage);
    settings.Required("upEmptyImage", upEmptyImage);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.Required("plateUpButton", plateUpButton);
    settings.Required("plateDownButton", plateDownButton);
  }

  void OnActivate() override {
    isPlateUp = false;
    BaseRoom::OnActivate();
    AddClickHandler(useParam.UseButton, &Larrick_03_02_Manager::UseItem);
    AddClickHandler(getParam.GetButton, &Larrick_03_02_Manager::GetItem);
    AddClickHandler(plateUpButton, &Larrick_03_02_Manager::PlateUp);
    AddClickHandler(plateDownButton, &Larrick_03_02_Manager::PlateUp);
  }

  void UpdateScreen() override {
    const bool open = Clear(HatchOff);
    const SpriteName& shown = SetPicture({{!open, coverImage},
                                          {isPlateUp and Got(Cutters), upEmptyImage},
                                          {isPlateUp, upImage},
                                          {Got(Cutters), offImage}},
                                         onImage);
    SetShown(useParam.UseButton, shown == coverImage);
    SetShown(getParam.GetButton, shown == onImage);
    SetShown(plateUpButton, shown == onImage || shown == offImage);
    SetShown(plateDownButton, shown == upImage || shown == upEmptyImage);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }
  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void PlateUp(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isPlateUp = !isPlateUp;
    UpdateScreen();
  }

  SpriteName coverImage;
  SpriteName onImage;
  SpriteName offImage;
  SpriteName upImage;
  SpriteName upEmptyImage;
  UseParam useParam;
  GetParam getParam;
  EventButton* plateUpButton = nullptr;
  EventButton* plateDownButton = nullptr;
  bool isPlateUp = false;  // For this visit: the plate is down again at each.
};

// The desk wall: the toolbox that holds the knife, and the lamp that waits for its bulb.
class Larrick_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultSpriteName", defaultSpriteName);
    settings.Required("imgKnife", imgKnife);
    settings.Required("imgBulb", imgBulb);
    settings.Optional("zoomButton", zoomButton);
    settings.Required("getParam", getParam);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getParam.GetButton, &Larrick_04_Manager::GetItem);
  }

  void UpdateScreen() override {
    SetPicture(defaultSpriteName);
    const bool knife = Clear(ToolboxSolved) and not Got(Knife);
    SetShown(imgKnife, knife);
    SetShown(imgBulb, Used(Bulb));
    SetShown(zoomButton, not Clear(ToolboxSolved));
    SetShown(getParam.GetButton, knife);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  SpriteName defaultSpriteName;
  SceneObject* imgKnife = nullptr;
  SceneObject* imgBulb = nullptr;
  SceneObject* zoomButton = nullptr;
  GetParam getParam;
};

// The lamp's head and the wall that it lights: the bulb goes in, and its switch throws the light, which
// stays on the stencil while the player looks and goes out when they leave.
class Larrick_04_01_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprItemOff", sprItemOff);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("lampButton", lampButton);
    settings.Required("animeLamp", animeLamp);
  }

  void OnActivate() override {
    lit = false;
    BaseRoom::OnActivate();
    AddClickHandler(useParam.UseButton, &Larrick_04_01_02_01_Manager::UseItem);
    AddClickHandler(lampButton, &Larrick_04_01_02_01_Manager::LampOn);
  }

  void UpdateScreen() override {
    const bool bulb = Used(Bulb);
    SetPicture(not bulb ? sprItemOff : lit and animeLamp.Exists() ? animeLamp.SpriteNames.back() : sprItemOn);
    SetShown(useParam.UseButton, !bulb);
    SetShown(lampButton, bulb and not lit);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }
  void LampOn(EventButton& tapped) {
    lit = true;
    Animate(animeLamp, tapped);
  }

  SpriteName sprItemOn;
  SpriteName sprItemOff;
  UseParam useParam;
  EventButton* lampButton = nullptr;
  AnimeParam animeLamp;
  // Only while the view is shown: the lamp is off whenever the player comes back.
  bool lit = false;
};

}  // namespace

void AddBayViews(ComponentTable& table) {
  table.Add<Larrick_01_Manager, Larrick_01_02_Manager, Larrick_01_02_01_Manager, Larrick_01_03_Manager,
            Larrick_02_Manager, Larrick_02_01_01_Manager, Larrick_03_Manager, Larrick_03_01_Manager,
            Larrick_03_02_Manager, Larrick_04_Manager, Larrick_04_01_02_01_Manager>();
}

}  // namespace brockwen::larrick
