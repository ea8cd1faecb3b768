// The wall of the sea chest and the oilskins: the chest's two locks and the coat's pocket.

#include "core/item_manager.h"
#include "engine/component_table.h"
#include "games/moskery/moskery.h"
#include "rooms/get_rooms.h"
#include "rooms/order_lock.h"

namespace brockwen::moskery {
namespace {

void TakeAway(ItemTypes item) {
  if (Carried(item)) ItemManager::Instance().RemoveItem(item);
}

// The chest's left lock: four buttons pressed in the order of the chart's route. The chart is spent.
class Moskery_01_01_02_01_Manager final : public GetAfterOrderLockRoom {
  void OnSolved() override {
    TakeAway(Paper);
    TakeAway(OpenPaper);
  }
};

// The chest's right lock hides behind a bolt, which the wrench takes off. Its clue is seen through the
// telescope, which is spent when it opens.
class Moskery_01_01_02_02_Manager final : public RoomGetItemAfterLogicManager {
  void Read(Settings& settings) override {
    RoomGetItemAfterLogicManager::Read(settings);
    settings.Required("boltImage", boltImage);
    settings.Required("usedWrenchParam", usedWrenchParam);
    settings.RequireFields("usedWrenchParam", {"UseButton", "UsedFlag"});
    settings.Required("inputUI", inputUI);
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    RoomGetItemAfterLogicManager::OnActivate();
    AddClickHandler(usedWrenchParam.UseButton, &Moskery_01_01_02_02_Manager::UseItem);
  }

  void UpdateScreen() override {
    SetShown(inputUI, false);
    const bool unbolted = Clear(BoltOff);
    if (unbolted) {
      RoomGetItemAfterLogicManager::UpdateScreen();
    } else {
      SetPicture(boltImage);
      SetShown(getParam.GetButton, false);
    }
    SetShown(usedWrenchParam.UseButton, !unbolted);
  }

  void Correct() override {
    TakeAway(Telescope);
    UpdateScreen();
  }

  void UseItem(EventButton& tapped) {
    ClickUseButton(usedWrenchParam, tapped);
    PutAwayWrench();
  }

  SpriteName boltImage;
  UseParam usedWrenchParam;
};

// The oilskin's pocket: its zip has lost its pull, and a lock waits inside.
class Moskery_01_01_03_01_Manager final : public RoomGetItemAfterLogicManager {
  void Read(Settings& settings) override {
    RoomGetItemAfterLogicManager::Read(settings);
    settings.Required("zipperOffImage", zipperOffImage);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("inputUI", inputUI);
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    RoomGetItemAfterLogicManager::OnActivate();
    AddClickHandler(useParam.UseButton, &Moskery_01_01_03_01_Manager::UseItem);
  }

  void UpdateScreen() override {
    SetShown(inputUI, false);
    const bool open = Used(useParam.ItemType);
    if (open) {
      RoomGetItemAfterLogicManager::UpdateScreen();
    } else {
      SetPicture(zipperOffImage);
      SetShown(getParam.GetButton, false);
    }
    SetShown(useParam.UseButton, !open);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  SpriteName zipperOffImage;
  UseParam useParam;
};

}  // namespace

void AddDoorViews(ComponentTable& table) {
  table.Add<Moskery_01_01_02_01_Manager, Moskery_01_01_02_02_Manager, Moskery_01_01_03_01_Manager>();
}

}  // namespace brockwen::moskery
