// The great cask, the winch and the hanging safe.

#include "core/data_manager.h"
#include "core/room_manager.h"
#include "core/sound_manager.h"
#include "games/venthorp/venthorp.h"
#include "rooms/answer_sheet.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::venthorp {
namespace {

// The cask wall: the safe hangs under the vault until the crank lets it down with a match on its roof; then
// its knob, the cask's open lid and the wine drawn from its tap.
class Venthorp_03_Room final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("beforeImageName", beforeImageName);
    settings.Required("matchOnImageName", matchOnImageName);
    settings.Required("matchOffImageName", matchOffImageName);
    settings.Required("doorNobOnImageName", doorNobOnImageName);
    settings.Required("boltOffImageName", boltOffImageName);
    settings.Required("ropeOffImageName", ropeOffImageName);
    settings.Required("beforeUI", beforeUI);
    settings.Required("afterUI", afterUI);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Used(EmptyBottle), ropeOffImageName},
                                          {Used(Screwdriver), boltOffImageName},
                                          {Used(Knob), doorNobOnImageName},
                                          {Got(Match), matchOffImageName},
                                          {Used(Crank), matchOnImageName}},
                                         beforeImageName);
    SetShown(beforeUI, shown == beforeImageName);
    SetShown(afterUI, shown != beforeImageName);
    SetShown(getParam.GetButton, shown == matchOnImageName);
  }

  SpriteName beforeImageName;
  SpriteName matchOnImageName;
  SpriteName matchOffImageName;
  SpriteName doorNobOnImageName;
  SpriteName boltOffImageName;
  SpriteName ropeOffImageName;
  SceneObject* beforeUI = nullptr;
  SceneObject* afterUI = nullptr;
};

// The safe let down: a knob for its door, and a lock that opens onto what it keeps.
class Venthorp_03_02_Room final : public UseRoom {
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

// The cask close by: screws that hold its lid, and a little locked hatch at its foot.
class Venthorp_03_03_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("useDriverParam", useDriverParam);
    settings.RequireFields("useDriverParam", {"BeforeSpriteName", "AfterSpriteName"});
    settings.Required("topZoomButton", topZoomButton);
    settings.Required("useKeyParam", useKeyParam);
    settings.Required("btmZoomButton", btmZoomButton);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useDriverParam.UseButton, &Venthorp_03_03_Room::UseDriver);
    AddClickHandler(useKeyParam.UseButton, &Venthorp_03_03_Room::UseKey);
  }

  // The hatch is small enough for the world's own states to draw it open.
  void UpdateScreen() override {
    const bool unscrewed = Done(useDriverParam);
    const bool unlocked = Done(useKeyParam);
    SetPicture(unscrewed ? useDriverParam.AfterSpriteName : useDriverParam.BeforeSpriteName);
    SetShown(useDriverParam.UseButton, not unscrewed);
    SetShown(useKeyParam.UseButton, not unlocked);
    SetShown(topZoomButton, unscrewed);
    SetShown(btmZoomButton, unlocked);
  }

  void UseDriver(EventButton& tapped) { ClickUseButton(useDriverParam, tapped); }
  void UseKey(EventButton& tapped) { ClickUseButton(useKeyParam, tapped); }

  UseParam useDriverParam;
  SceneObject* topZoomButton = nullptr;
  UseParam useKeyParam;
  SceneObject* btmZoomButton = nullptr;
};

// Under the lid: a sun and a moon to lay in their beds, which together let out the drawer between them.
class Venthorp_03_03_01_01_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("offSpriteName", offSpriteName);
    settings.Required("plate1SpriteName", plate1SpriteName);
    settings.Required("plate2SpriteName", plate2SpriteName);
    settings.Required("onSpriteName", onSpriteName);
    settings.Required("usePlate1Param", usePlate1Param);
    settings.Required("usePlate2Param", usePlate2Param);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(usePlate1Param.UseButton, &Venthorp_03_03_01_01_Room::UsePlate1);
    AddClickHandler(usePlate2Param.UseButton, &Venthorp_03_03_01_01_Room::UsePlate2);
  }

  void UpdateScreen() override {
    const bool first = Done(usePlate1Param);
    const bool second = Done(usePlate2Param);
    SetPicture({{first and second, onSpriteName}, {first, plate1SpriteName}, {second, plate2SpriteName}},
               offSpriteName);
    SetShown(usePlate1Param.UseButton, not first);
    SetShown(usePlate2Param.UseButton, not second);
    SetShown(zoomButton, first and second);
  }

  void UsePlate1(EventButton& tapped) { ClickUseButton(usePlate1Param, tapped); }
  void UsePlate2(EventButton& tapped) { ClickUseButton(usePlate2Param, tapped); }

  SpriteName offSpriteName;
  SpriteName plate1SpriteName;
  SpriteName plate2SpriteName;
  SpriteName onSpriteName;
  UseParam usePlate1Param;
  UseParam usePlate2Param;
  SceneObject* zoomButton = nullptr;
};

// Inside the hatch: a knob to take, and the cask's face, which opens to the right knocks.
class Venthorp_03_03_02_Room final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
  }

  void UpdateScreen() override {
    GetRoom::UpdateScreen();
    SetShown(zoomLogicArea, not Clear(logic));
    SetShown(zoomItemArea, Clear(logic));
  }

  LogicFlags logic = LogicFlags::None;
  SceneObject* zoomLogicArea = nullptr;
  SceneObject* zoomItemArea = nullptr;
};

// The little keg's face and its tap. Knocked low, high, high and low, it springs a drawer; a knock that does
// not come next in that order is not heard, and one that does lights a spark.
class Venthorp_03_03_02_01_Room final : public UseRoom {
  enum class Knock { Top, Bottom };
  static constexpr Knock KnockOrder[] = {Knock::Bottom, Knock::Top, Knock::Top, Knock::Bottom};

  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("topButton", topButton);
    settings.Required("btmButton", btmButton);
    settings.Required("sparks", sparks);
    settings.Required("destRoom", destRoom);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    for (int knock = 0; knock < std::ssize(sparks); ++knock) SetShown(sparks[knock], knock < currentIndex);
  }

  void OnActivate() override {
    currentIndex = 0;
    UseRoom::OnActivate();
    AddClickHandler(topButton, &Venthorp_03_03_02_01_Room::TapTop);
    AddClickHandler(btmButton, &Venthorp_03_03_02_01_Room::TapBtm);
  }

  bool Counts(Knock knock) const {
    return currentIndex < std::ssize(KnockOrder) and KnockOrder[currentIndex] == knock;
  }

  void TapTop(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    if (Counts(Knock::Top)) ++currentIndex;
    UpdateScreen();
  }

  void TapBtm(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    if (Counts(Knock::Bottom)) ++currentIndex;
    if (currentIndex < std::ssize(KnockOrder)) return UpdateScreen();
    SoundManager::Play("correct");
    DataManager::Instance().SaveFlagStatus(KnocksSolved, LogicStatus::Clear);
    RoomManager::Instance().MoveRoom(*destRoom);
  }

  void TellAnswers(AnswerSheet& sheet) const override {
    if (Clear(KnocksSolved)) return;
    AnswerSheet::LockAnswer& knocks = sheet.Lock();
    for (const Knock knock : KnockOrder) knocks.Press(knock == Knock::Top ? *topButton : *btmButton);
    knocks.Entered(currentIndex);
  }

  EventButton* topButton = nullptr;
  EventButton* btmButton = nullptr;
  // One lights for each right knock so far, where the slate marks it.
  std::vector<SceneObject*> sparks;
  Room* destRoom = nullptr;
  int currentIndex = 0;  // Right knocks so far, in this visit.
};

}  // namespace

void AddCaskViews(ComponentTable& table) {
  table.Add<Venthorp_03_Room, Venthorp_03_02_Room, Venthorp_03_03_Room, Venthorp_03_03_01_01_Room,
            Venthorp_03_03_02_Room, Venthorp_03_03_02_01_Room>();
}

}  // namespace brockwen::venthorp
