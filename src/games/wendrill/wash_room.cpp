#include <algorithm>

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "games/wendrill/wendrill.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::wendrill {
namespace {

bool AllGlassesFull() {
  return std::ranges::all_of(GlassFull, [](LogicFlags flag) { return bool(Clear(flag)); });
}

// The basin's tap, which lacks its handle. Water runs into whatever is held under it.
class Wendrill_06_01_open_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("waterButton", waterButton);
    settings.Required("animeWater", animeWater);
    settings.Required("animeVase", animeVase);
    settings.Required("animeTowel", animeTowel);
  }

  void OnActivate() override {
    UseRoom::OnActivate();
    AddClickHandler(waterButton, &Wendrill_06_01_open_Room::UseWater);
  }

  // The swap frees its own slot, so it always fits.
  void UseWater(EventButton& tapped) {
    const ItemTypes held = ItemManager::Instance().GetSelectedItem();
    const AnimeParam* frames = &animeWater;
    if (held == Towel || held == Vase) {
      if (!ItemManager::Instance().Exchange({held == Towel ? WetTowel : FullVase}, {held})) return;
      frames = held == Towel ? &animeTowel : &animeVase;
    }
    SoundManager::Play(tapped.ClickSound());
    StartRoutine(DoAnimation(*frames, nullptr));
  }

  EventButton* waterButton = nullptr;
  AnimeParam animeWater;
  AnimeParam animeVase;
  AnimeParam animeTowel;
};

// The four tea glasses on their shelf, and the drawer below them.
class Wendrill_06_02_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultSpriteName", defaultSpriteName);
    settings.Required("cupObjects", cupObjects);
    settings.Check(
        "cupObjects", [this] { return cupObjects.size() == std::size(GlassFull); },
        "give one for each glass");
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void UpdateScreen() override {
    SetPicture(defaultSpriteName);
    SetShown(zoomLogicArea, !Clear(logic));
    SetShown(zoomItemArea, Clear(logic));
    for (std::size_t i = 0; i < cupObjects.size(); ++i) SetShown(cupObjects[i], Clear(GlassFull[i]));
  }

  SpriteName defaultSpriteName;
  std::vector<SceneObject*> cupObjects;
  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

// One glass on its saucer: lifted, it shows the dots under it; filled, the water enlarges the arrow in its
// foot.
class Wendrill_06_02_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSpriteName", beforeSpriteName);
    settings.Required("afterSpriteName", afterSpriteName);
    settings.Required("upSpriteName", upSpriteName);
    settings.Required("pourLogic", pourLogic);
    settings.Required("cupButton", cupButton);
  }

  void OnActivate() override {
    isUp = false;
    BaseRoom::OnActivate();
    AddClickHandler(cupButton, &Wendrill_06_02_01_Room::TapCup);
  }

  void UpdateScreen() override {
    SetPicture({{isUp, upSpriteName}, {Clear(pourLogic), afterSpriteName}}, beforeSpriteName);
  }

  void TapCup(EventButton& tapped) {
    if (ItemManager::Instance().GetSelectedItem() == FullVase && !Clear(pourLogic)) {
      SoundManager::Play("water");
      DataManager::Instance().SaveFlagStatus(pourLogic, LogicStatus::Clear);
      if (AllGlassesFull()) ItemManager::Instance().RemoveItem(FullVase);
    } else {
      SoundManager::Play(tapped.ClickSound());
      isUp = !isUp;
    }
    UpdateScreen();
  }

  SpriteName beforeSpriteName;
  SpriteName afterSpriteName;
  SpriteName upSpriteName;
  LogicFlags pourLogic = LogicFlags::None;
  EventButton* cupButton = nullptr;
  bool isUp = false;  // Put down again at each visit.
};

// The mirror, crusted with soap until the wet towel wipes it. The dry towel only rubs at the crust, which
// stays, so that the player thinks of water.
class Wendrill_07_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("afterSprite", afterSprite);
    settings.Required("animeDryRub", animeDryRub);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    if (Used(WetTowel)) SetPicture(afterSprite);
  }

  void UseItem(EventButton& tapped) override {
    if (ItemManager::Instance().GetSelectedItem() == Towel && !Used(WetTowel)) {
      Animate(animeDryRub);
      return;
    }
    UseRoom::UseItem(tapped);
  }

  SpriteName afterSprite;
  AnimeParam animeDryRub;
};

// The washstand's cabinet: the drop key opens it; then the towel, a lock and what it keeps.
class Wendrill_07_01_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("towelZoomArea", towelZoomArea);
    settings.Required("logicZoomArea", logicZoomArea);
    settings.Required("itemZoomArea", itemZoomArea);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    const bool open = GameManager::Instance().WasItemUsed(useParam);
    const bool towel = Got(Towel);
    const bool solved = Clear(CabinetLockSolved);
    SetShown(towelZoomArea, open && !towel);
    SetShown(logicZoomArea, open && towel && !solved);
    SetShown(itemZoomArea, open && towel && solved);
  }

  SceneObject* towelZoomArea = nullptr;
  SceneObject* logicZoomArea = nullptr;
  SceneObject* itemZoomArea = nullptr;
};

// The towel on its rail; once it is taken, the cabinet is seen whole again.
class Wendrill_07_01_towel_Room final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("destRoom", destRoom);
  }

  void OnAnimeEnd() override { MoveTo(destRoom); }

  Room* destRoom = nullptr;
};

// The soap box on the bath's edge: its lid is screwed down, and under it a lock keeps the tack.
class Wendrill_08_01_01_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    SetShown(zoomLogicArea, !Clear(logic));
    SetShown(zoomItemArea, Clear(logic));
  }

  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

}  // namespace

void AddWashRoomViews(ComponentTable& table) {
  table.Add<Wendrill_06_01_open_Room, Wendrill_06_02_Room, Wendrill_06_02_01_Room, Wendrill_07_Room,
            Wendrill_07_01_Room, Wendrill_07_01_towel_Room, Wendrill_08_01_01_Room>();
}

}  // namespace brockwen::wendrill
