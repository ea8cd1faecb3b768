// The magic lantern, and the chimes beside its sheet.

#include "core/item_manager.h"
#include "games/pellimar/pellimar.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::pellimar {
namespace {

// The whole wall: the lantern empty, with its bulb, or alight.
class Pellimar_04_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSpriteName", beforeSpriteName);
    settings.Required("after1SpriteName", after1SpriteName);
    settings.Required("after2SpriteName", after2SpriteName);
    settings.Required("logicParam", logicParam);
  }

  void UpdateScreen() override {
    SetPicture({{Clear(LightOn), after2SpriteName}, {Used(Bulb), after1SpriteName}}, beforeSpriteName);
    logicParam.Show();
  }

  SpriteName beforeSpriteName;
  SpriteName after1SpriteName;
  SpriteName after2SpriteName;
  LogicParam logicParam;
};

// The cupboard behind the chimes. The rubbing has served once its prize is taken.
class Pellimar_04_03_Room final : public GetRoom {
  void GetItem(EventButton& eventButton) override {
    ItemManager::Instance().RemoveItem(Rubbing);
    GetRoom::GetItem(eventButton);
  }
};

// The lantern: a socket for the bulb, and a switch that stays on.
class Pellimar_04_04_Room final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("lightButton", lightButton);
    settings.Required("afterSpriteName", afterSpriteName);
    settings.Optional("animeParam", animeParam);
  }

  void OnActivate() override {
    UseRoom::OnActivate();
    AddClickHandler(lightButton, &Pellimar_04_04_Room::LightUp);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    if (!Clear(LightOn)) return;
    SetPicture(afterSpriteName);
    SetShown(lightButton, false);
  }

  void LightUp(EventButton& tapped) {
    ClearFlag(LightOn, tapped);
    Animate(animeParam);
  }

  EventButton* lightButton = nullptr;
  SpriteName afterSpriteName;
  AnimeParam animeParam;
};

}  // namespace

void AddLanternShowViews(ComponentTable& table) {
  table.Add<Pellimar_04_Room, Pellimar_04_03_Room, Pellimar_04_04_Room>();
}

}  // namespace brockwen::pellimar
