// The stairs up to the way out, with a candle on either side of the door.

#include "core/sound_manager.h"
#include "games/venthorp/venthorp.h"
#include "rooms/tool.h"
#include "rooms/use_rooms.h"

namespace brockwen::venthorp {
namespace {

const Condition BothCandlesShort = Clear(LeftCandleShort) and Clear(RightCandleShort);

// The whole flight, with each candle tall until it has been lit and has burnt down.
class Venthorp_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("allLongImageName", allLongImageName);
    settings.Required("allShortImageName", allShortImageName);
    settings.Required("leftShortImageName", leftShortImageName);
    settings.Required("rightShortImageName", rightShortImageName);
  }

  void UpdateScreen() override {
    SetPicture({{BothCandlesShort, allShortImageName},
                {Clear(RightCandleShort), rightShortImageName},
                {Clear(LeftCandleShort), leftShortImageName}},
               allLongImageName);
  }

  SpriteName allLongImageName;
  SpriteName allShortImageName;
  SpriteName leftShortImageName;
  SpriteName rightShortImageName;
};

// A sconce, where the lit match lights its candle. Whichever candle is lit last, the match has done its work.
class Venthorp_01_01_Room final : public UseRoom {
  void UseItem(EventButton& tapped) override {
    UseRoom::UseItem(tapped);
    PutAwayWhenDone(LitMatch, {LeftCandleShort, RightCandleShort});
  }
};

// A candle close by: a tap lifts it from its dish, and the next sets it back.
class Venthorp_01_01_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("shortFlag", shortFlag);
    settings.Required("longSpriteName", longSpriteName);
    settings.Required("shortSpriteName", shortSpriteName);
    settings.Required("upSpriteName", upSpriteName);
    settings.Required("tapButton", tapButton);
  }

  void OnActivate() override {
    candleUp = false;
    BaseRoom::OnActivate();
    AddClickHandler(tapButton, &Venthorp_01_01_01_Room::TapCandle);
  }

  void UpdateScreen() override {
    SetPicture({{candleUp, upSpriteName}, {Clear(shortFlag), shortSpriteName}}, longSpriteName);
  }

  void TapCandle(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    candleUp = !candleUp;
    UpdateScreen();
  }

  LogicFlags shortFlag = LogicFlags::None;
  SpriteName longSpriteName;
  SpriteName shortSpriteName;
  SpriteName upSpriteName;
  EventButton* tapButton = nullptr;
  bool candleUp = false;  // Only for this visit.
};

// The door at the top of the stairs, and the way out.
class Venthorp_01_03_Room final : public EndingRoom {};

}  // namespace

void AddStairsViews(ComponentTable& table) {
  table.Add<Venthorp_01_Room, Venthorp_01_01_Room, Venthorp_01_01_01_Room, Venthorp_01_03_Room>();
}

}  // namespace brockwen::venthorp
