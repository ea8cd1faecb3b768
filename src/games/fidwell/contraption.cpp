// The contraption wall: the chain with its start button, the wall safe, and the cabinet with the brass bird.

#include "core/item_manager.h"
#include "engine/component_table.h"
#include "games/fidwell/fidwell.h"
#include "rooms/get_rooms.h"
#include "rooms/order_lock.h"
#include "rooms/use_rooms.h"

namespace brockwen::fidwell {
namespace {

// The whole wall: the chain with three pieces or four, before or after its run, and the safe's bolt.
class Fidwell_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imageBolt", imageBolt);
    settings.Required("threeBeforeImage", threeBeforeImage);
    settings.Required("threeAfterImage", threeAfterImage);
    settings.Required("fourBeforeImage", fourBeforeImage);
    settings.Required("fourAfterImage", fourAfterImage);
  }

  void UpdateScreen() override {
    SetShown(imageBolt, not Clear(SafeSolved));
    SetPicture({{Clear(ChainRun) and Used(Ramp), fourAfterImage},
                {Clear(ChainRun), threeAfterImage},
                {Used(Ramp), fourBeforeImage}},
               threeBeforeImage);
  }

  SceneObject* imageBolt = nullptr;
  SpriteName threeBeforeImage;
  SpriteName threeAfterImage;
  SpriteName fourBeforeImage;
  SpriteName fourAfterImage;
};

// The start button, pressed once. It waits for the ramp, since a chain with a gap would run for nothing.
class Fidwell_01_01_01_open_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("eventButton", eventButton);
    settings.Required("animeThree", animeThree);
    settings.Required("animeFour", animeFour);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(eventButton, &Fidwell_01_01_01_open_Manager::zelbrinButtonOn);
  }

  void UpdateScreen() override {
    SetPicture(Clear(ChainRun) ? afterImage : beforeImage);
    SetShown(eventButton, not Clear(ChainRun) and Used(Ramp));
  }

  void zelbrinButtonOn(EventButton& tapped) {
    ClearFlag(ChainRun, tapped);
    Animate(Used(Ramp) ? animeFour : animeThree);
  }

  SpriteName beforeImage;
  SpriteName afterImage;
  EventButton* eventButton = nullptr;
  AnimeParam animeThree;
  AnimeParam animeFour;
};

// The wall safe. Its wrench is taken where the dials were, and the gear sketch has then done its work.
class Fidwell_05_01_Manager final : public RoomGetItemAfterLogicManager {
  void Correct() override {
    ItemManager::Instance().RemoveItem(OpenedPaper);
    UpdateScreen();
  }
};

// The cabinet: its order panel, and once that is solved its open doors; the brass bird on top winds up.
class Fidwell_06_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    SetShown(zoomLogicArea, not Clear(logic));
    SetShown(zoomItemArea, Clear(logic));
  }

  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

// The order panel: seesaw, dominoes, ramp and bell, tried at the fourth press. It opens the cabinet's doors.
class Fidwell_06_03_Manager final : public SelfCheckingOrderLockRoom {};

}  // namespace

void AddContraptionViews(ComponentTable& table) {
  table.Add<Fidwell_01_Manager, Fidwell_01_01_01_open_Manager, Fidwell_05_01_Manager, Fidwell_06_Manager,
            Fidwell_06_03_Manager>();
}

}  // namespace brockwen::fidwell
