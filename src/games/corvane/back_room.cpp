// The back room: the loft cupboard reached by the ladder, the carved wood-carver by the front door who wears
// the hat, and the front door with its code lock.

#include <vector>

#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/routine.h"
#include "games/corvane/corvane.h"
#include "rooms/logic_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::corvane {
namespace {

// The loft wall: its cupboard is out of reach until the ladder stands.
class Corvane_06_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("sprOpen", sprOpen);
    settings.Required("sprOpenOff", sprOpenOff);
    settings.Required("zoomButton", zoomButton);
    settings.RequireFields("useParam", {"UseButton"});
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture(
        {{Used(Crank), sprOpenOff}, {Used(RedKey), sprOpen}, {Used(FreedLadder), useParam.AfterSpriteName}},
        useParam.BeforeSpriteName);
    SetShown(useParam.UseButton, shown == useParam.BeforeSpriteName);
    SetShown(zoomButton, shown != useParam.BeforeSpriteName);
  }

  SpriteName sprOpen;
  SpriteName sprOpenOff;
  SceneObject* zoomButton = nullptr;
};

// The loft cupboard, seen from the top of the ladder.
class Corvane_06_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprClose", sprClose);
    settings.Required("sprOpen", sprOpen);
    settings.Required("sprOpenOff", sprOpenOff);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    SetPicture({{not Used(RedKey), sprClose}, {Used(Crank), sprOpenOff}}, sprOpen);
    SetShown(zoomButton, not Used(RedKey));
  }

  SpriteName sprClose;
  SpriteName sprOpen;
  SpriteName sprOpenOff;
  SceneObject* zoomButton = nullptr;
};

// The round window at the back of the cupboard, which wants its crank.
class Corvane_06_01_02_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("closeImage", closeImage);
    settings.RequireFields("useParam", {"UseButton"});
  }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{not Used(RedKey), closeImage}, {Done(useParam), useParam.AfterSpriteName}},
                   useParam.BeforeSpriteName);
    SetShown(useParam.UseButton, shown == useParam.BeforeSpriteName);
  }

  SpriteName closeImage;
};

// The music box on the cupboard's shelf plays its tune at every visit.
class Corvane_06_01_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("animeTree", animeTree);
  }

  void OnActivate() override { Animate(animeTree); }

  void UpdateScreen() override { SetPicture(defaultImage); }

  SpriteName defaultImage;
  AnimeParam animeTree;
};

// The door wall: the carved figure with or without its hat, and the front door shut or open.
class Corvane_07_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprHatOn", sprHatOn);
    settings.Required("sprHatOff", sprHatOff);
    settings.Required("sprOpenHatOn", sprOpenHatOn);
    settings.Required("sprOpenHatOff", sprOpenHatOff);
  }

  void UpdateScreen() override {
    const bool hatOn = Used(Hat);
    if (Used(DoorKey)) {
      SetPicture(hatOn ? sprOpenHatOn : sprOpenHatOff);
    } else {
      SetPicture(hatOn ? sprHatOn : sprHatOff);
    }
  }

  SpriteName sprHatOn;
  SpriteName sprHatOff;
  SpriteName sprOpenHatOn;
  SpriteName sprOpenHatOff;
};

// The carved figure, and the weather cabinet beside it. With the hat on its head the figure turns to snow,
// the cabinet's right door shuts and its left one opens; with the hat off, the other way round.
class Corvane_07_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("sprHatOn", sprHatOn);
    settings.Required("sprHatOff", sprHatOff);
    settings.Required("getParam", getParam);
    settings.Required("useParam", useParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("sprLeftClose", sprLeftClose);
    settings.Required("sprLeftOn", sprLeftOn);
    settings.Required("sprLeftOff", sprLeftOff);
    settings.Required("sprRightOpen", sprRightOpen);
    settings.Required("sprHatAnime", sprHatAnime);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Corvane_07_01_Manager::UseItem);
    AddClickHandler(getParam.GetButton, &Corvane_07_01_Manager::GetItem);
  }

  void UpdateScreen() override {
    const SpriteName& shown = Used(Hat) ? sprHatOn : sprHatOff;
    SetPicture(shown);
    SetShown(getParam.GetButton, shown == sprHatOn);
    SetShown(useParam.UseButton, shown == sprHatOff);
  }

  void UseItem(EventButton& tapped) {
    if (!UsedItem(useParam)) return;
    SoundManager::Play(tapped.ClickSound());
    StartRoutine(animeHatOn());
  }

  // The hat stays on the figure while the bar is full.
  void GetItem(EventButton& tapped) {
    if (!ItemManager::Instance().Exchange({getParam.ItemType})) return;
    SoundManager::Play(tapped.ClickSound());
    StartRoutine(animeHatOff());
  }

  const SpriteName& getLeftImage() const {
    if (!Clear(PanelUnscrewed)) return sprLeftClose;
    return Got(Knife) ? sprLeftOff : sprLeftOn;
  }

  Routine playSteps(std::vector<const SpriteName*> steps) {
    GameManager::Instance().HideUI();
    for (const SpriteName* step : steps) {
      SetPicture(*step);
      co_await GameSeconds(StepSeconds);
    }
    GameManager::Instance().ShowUI();
    UpdateScreen();
  }

  Routine animeHatOn() { return playSteps({&sprHatAnime, &sprHatOn, &sprRightOpen, &getLeftImage()}); }

  Routine animeHatOff() { return playSteps({&sprHatOff, &getLeftImage(), &sprRightOpen}); }

  static constexpr double StepSeconds = 0.8;
  SpriteName sprHatOn;
  SpriteName sprHatOff;
  GetParam getParam;
  UseParam useParam;
  SpriteName sprLeftClose;
  SpriteName sprLeftOn;
  SpriteName sprLeftOff;
  SpriteName sprRightOpen;
  SpriteName sprHatAnime;
};

// The front door: its keyhole, then, unlocked, the code lock on its inner bolt.
class Corvane_07_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("doorButton", doorButton);
    settings.Required("openButton", openButton);
  }

  void UpdateScreen() override {
    const SpriteName& shown = Used(DoorKey) ? afterImage : beforeImage;
    SetPicture(shown);
    SetShown(doorButton, shown == beforeImage);
    SetShown(openButton, shown == afterImage);
  }

  SpriteName beforeImage;
  SpriteName afterImage;
  SceneObject* doorButton = nullptr;
  SceneObject* openButton = nullptr;
};

// The bolt's code lock, and the door swinging open on the snow.
class Corvane_07_02_02_01_Manager final : public MoveAfterLogicRoom {
  void OnAnimeEnd() override { GameManager::Instance().EndGame(); }
};

}  // namespace

void AddBackRoomViews(ComponentTable& table) {
  table.Add<Corvane_06_Manager, Corvane_06_01_Manager, Corvane_06_01_02_Manager, Corvane_06_01_03_Manager,
            Corvane_07_Manager, Corvane_07_01_Manager, Corvane_07_02_Manager, Corvane_07_02_02_01_Manager>();
}

}  // namespace brockwen::corvane
