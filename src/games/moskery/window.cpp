// The window wall with the pigeon's cage, and the front door's wall with the bird-food cupboard.

#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/moskery/moskery.h"
#include "rooms/get_rooms.h"
#include "rooms/item_buttons.h"
#include "rooms/use_rooms.h"

namespace brockwen::moskery {
namespace {

bool IsSelected(ItemTypes item) { return ItemManager::Instance().GetSelectedItem() == item; }

// The pigeon's cage: the wrench takes the nut off its door, and a tap lets the pigeon out.
class Moskery_04_01_01_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.RequireFields("useParam", {"UseButton", "UsedFlag"});
    settings.Required("defaultImage", defaultImage);
    settings.Required("offImage", offImage);
    settings.Required("eventButton", eventButton);
    settings.Required("animeOpen", animeOpen);
  }

  void OnActivate() override {
    UseRoom::OnActivate();
    AddClickHandler(eventButton, &Moskery_04_01_01_Manager::OpenBirdCage);
  }

  void UseItem(EventButton& tapped) override {
    ClickUseButton(useParam, tapped);
    PutAwayWrench();
  }

  void OpenBirdCage(EventButton& tapped) {
    ClearFlag(PigeonFreed, tapped);
    Animate(animeOpen);
  }

  void UpdateScreen() override {
    const bool nutOff = Clear(CageNutOff);
    // Once the pigeon has flown, the cage stays as the flight left it: door open, perch empty.
    if (Clear(PigeonFreed) && animeOpen.Exists()) {
      SetPicture(animeOpen.SpriteNames.back());
    } else {
      SetPicture(nutOff ? offImage : defaultImage);
    }
    SetShown(eventButton, nutOff && !Clear(PigeonFreed));
    SetShown(useParam.UseButton, !nutOff);
  }

  SpriteName defaultImage;
  SpriteName offImage;
  EventButton* eventButton = nullptr;
  AnimeParam animeOpen;
};

// The crank's bracket by the window: the hex key lets the crank out, and stays in the bar.
class Moskery_04_01_02_Manager final : public UseRoom {
  void UseItem(EventButton&) override {
    // The hex key stays, so the crank needs a free slot of its own.
    if (!IsSelected(HexKey) || !ItemManager::Instance().Exchange({Crank})) return;
    SoundManager::Play("wrench");
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool out = Got(Crank);
    SetPicture(out ? useParam.AfterSpriteName : useParam.BeforeSpriteName);
    SetShown(useParam.UseButton, !out);
  }
};

// The window wall, seen whole, with the chart on the floor.
class Moskery_04_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgHandle", imgHandle);
    settings.Required("imgNut", imgNut);
    settings.Required("imgPaper", imgPaper);
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(imgPaper, !Got(Paper));
    SetShown(imgHandle, !Got(Crank));
    SetShown(imgNut, !Clear(CageNutOff));
    SetShown(getParam.GetButton, !Got(Paper));
  }

  SpriteName defaultImage;
  SceneObject* imgHandle = nullptr;
  SceneObject* imgNut = nullptr;
  SceneObject* imgPaper = nullptr;
};

// The front door: the last key opens it onto the sea.
class Moskery_05_01_Manager final : public EndingRoom {};

// The cupboard under the stairs: the wrench takes off its cover's nut, the bag of bird food lies behind,
// and the hammer knocks the stuck back board loose.
class Moskery_05_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("nutOffImage", nutOffImage);
    settings.Required("foodOffImage", foodOffImage);
    settings.Required("openImage", openImage);
    settings.Required("useWrenchParam", useWrenchParam);
    settings.RequireFields("useWrenchParam", {"UseButton", "UsedFlag"});
    settings.Required("getBirdFoodParam", getBirdFoodParam);
    settings.RequireFields("getBirdFoodParam", {"GetButton"});
    settings.Required("hammerButton", hammerButton);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getBirdFoodParam.GetButton, &Moskery_05_02_Manager::GetItem);
    AddClickHandler(useWrenchParam.UseButton, &Moskery_05_02_Manager::UseItem);
    // The hammer's use is the scene's own hotspot; the board is drawn off as soon as it has happened.
    if (auto* hammerUse = hammerButton->Find<ItemUsedButton>()) {
      KeepWhileShown(hammerUse->Clicked.Subscribe([this] { UpdateScreen(); }));
    }
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture(
        {{Used(Hammer), openImage}, {Got(FoodBag), foodOffImage}, {Clear(CoverNutOff), nutOffImage}},
        defaultImage);
    SetShown(useWrenchParam.UseButton, shown == defaultImage);
    // The hammer is offered only once it has cracked the walnuts, which it could not do from here.
    SetShown(hammerButton, shown == foodOffImage && Got(Pin));
    SetShown(getBirdFoodParam.GetButton, shown == nutOffImage);
    SetShown(zoomButton, shown == openImage);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getBirdFoodParam, tapped); }

  void UseItem(EventButton& tapped) {
    ClickUseButton(useWrenchParam, tapped);
    PutAwayWrench();
  }

  SpriteName defaultImage;
  SpriteName nutOffImage;
  SpriteName foodOffImage;
  SpriteName openImage;
  UseParam useWrenchParam;
  GetParam getBirdFoodParam;
  SceneObject* hammerButton = nullptr;
  SceneObject* zoomButton = nullptr;
};

// The front door's wall, seen whole.
class Moskery_05_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgCoverOff", imgCoverOff);
    settings.Required("imgOpen", imgOpen);
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(imgCoverOff, false);
    SetShown(imgOpen, false);
    if (Used(Hammer)) {
      SetShown(imgOpen, true);
    } else if (Clear(CoverNutOff)) {
      SetShown(imgCoverOff, true);
    }
  }

  SpriteName defaultImage;
  SceneObject* imgCoverOff = nullptr;
  SceneObject* imgOpen = nullptr;
};

}  // namespace

void AddWindowViews(ComponentTable& table) {
  table.Add<Moskery_04_01_01_Manager, Moskery_04_01_02_Manager, Moskery_04_Manager, Moskery_05_01_Manager,
            Moskery_05_02_Manager, Moskery_05_Manager>();
}

}  // namespace brockwen::moskery
