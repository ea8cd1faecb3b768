#include <algorithm>

#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "games/drosk/drosk.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::drosk {
namespace {

// The boarded-up wood store, and the key shrine that stands on it.
class Drosk_01_02_Param final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("logicParam", logicParam);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    logicParam.Show();
  }

  LogicParam logicParam;
};

// The cabin's door.
class Drosk_01_03_Param final : public EndingRoom {};

// Inside the print box: a stamp to turn over, which lies on its paper again at each visit.
class Drosk_02_02_01_Param final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("upButton", upButton);
    settings.Required("upSpriteName", upSpriteName);
    settings.Required("downSpriteName", downSpriteName);
  }

  void OnActivate() override {
    isUp = false;
    BaseRoom::OnActivate();
    AddClickHandler(upButton, &Drosk_02_02_01_Param::UpItem);
  }

  void UpdateScreen() override { SetPicture(isUp ? upSpriteName : downSpriteName); }

  void UpItem(EventButton&) {
    isUp = !isUp;
    UpdateScreen();
  }

  EventButton* upButton = nullptr;
  SpriteName upSpriteName;
  SpriteName downSpriteName;
  bool isUp = false;
};

// The workbench: a battery to take, and the ways to its locks or to what they have opened.
class Drosk_03_01_Param final : public GetAndLogicRoom {};

// The open casket. The hammer has done its last job, and is left behind, whole or in parts.
class Drosk_03_01_05_01_Param final : public GetRoom {
  void GetItem(EventButton& eventButton) override {
    for (const ItemTypes part : {Hammer, Handle, HammerHead}) ItemManager::Instance().RemoveItem(part);
    GetRoom::GetItem(eventButton);
  }
};

// The toy theatre: two batteries and a button go in, in any order, and then a push raises the curtain.
class Drosk_04_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("cellsButton", cellsButton);
    settings.Required("switchButton", switchButton);
    settings.Required("pushButton", pushButton);
    settings.Required("allOffSpriteName", allOffSpriteName);
    settings.Required("sSpriteName", sSpriteName);
    settings.Required("cSpriteName", cSpriteName);
    settings.Required("csSpriteName", csSpriteName);
    settings.Required("c2SpriteName", c2SpriteName);
    settings.Required("allOnSpriteName", allOnSpriteName);
    settings.Required("switchOnSpriteName", switchOnSpriteName);
    settings.Required("animeParam", animeParam);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(cellsButton, &Drosk_04_01_Room::UseCells);
    AddClickHandler(switchButton, &Drosk_04_01_Room::UseSwitch);
    AddClickHandler(pushButton, &Drosk_04_01_Room::Push);
  }

  void UpdateScreen() override {
    const bool anyCell = Used(BenchBattery) or Used(ClockBattery);
    const bool bothCells = Used(BenchBattery) and Used(ClockBattery);
    const bool button = Used(StartButton);
    const bool started = Clear(TheatreStarted);
    SetPicture({{started, switchOnSpriteName},
                {bothCells && button, allOnSpriteName},
                {bothCells, c2SpriteName},
                {anyCell && button, csSpriteName},
                {anyCell, cSpriteName},
                {button, sSpriteName}},
               allOffSpriteName);
    SetShown(cellsButton, !bothCells);
    SetShown(switchButton, !button);
    SetShown(pushButton, bothCells && button && !started);
  }

  void UseCells(EventButton& tapped) { Fit({BenchBattery, ClockBattery}, tapped); }
  void UseSwitch(EventButton& tapped) { Fit({StartButton}, tapped); }

  void Push(EventButton& tapped) {
    ClearFlag(TheatreStarted, tapped);
    Animate(animeParam);
  }

  void Fit(std::initializer_list<ItemTypes> fitting, const EventButton& tapped) {
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    if (std::ranges::count(fitting, selected) == 0) return;
    SoundManager::Play(tapped.ClickSound());
    ItemManager::Instance().RemoveItem(selected);
    UpdateScreen();
  }

  EventButton* cellsButton = nullptr;
  EventButton* switchButton = nullptr;
  EventButton* pushButton = nullptr;
  SpriteName allOffSpriteName;
  SpriteName sSpriteName;   // The button alone.
  SpriteName cSpriteName;   // One battery.
  SpriteName csSpriteName;  // One battery and the button.
  SpriteName c2SpriteName;  // Both batteries.
  SpriteName allOnSpriteName;
  SpriteName switchOnSpriteName;
  AnimeParam animeParam;
};

}  // namespace

void AddViews(ComponentTable& table) {
  table.Add<Drosk_01_02_Param, Drosk_01_03_Param, Drosk_02_02_01_Param, Drosk_03_01_Param,
            Drosk_03_01_05_01_Param, Drosk_04_01_Room>();
}

}  // namespace brockwen::drosk
