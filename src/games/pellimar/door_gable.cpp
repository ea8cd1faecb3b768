// The doll's house, and the door.

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "games/pellimar/pellimar.h"
#include "rooms/use_rooms.h"

namespace brockwen::pellimar {
namespace {

// The windows that the doll's house lacks: a circle, a square and a triangle.
struct Windows {
  void Read(Settings& settings) {
    settings.Required("useCParam", useCParam);
    settings.Required("useSParam", useSParam);
    settings.Required("useTParam", useTParam);
  }

  bool AllPlaced() const { return Done(useCParam) && Done(useSParam) && Done(useTParam); }

  UseParam useCParam;
  UseParam useSParam;
  UseParam useTParam;
};

// The doll's house on its table. A tap leads to its empty windows, then to its lock, then to what is inside.
class Pellimar_01_02_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    windows.Read(settings);
    settings.Required("lastLogicFlag", lastLogicFlag);
    settings.Required("beforeZoom", beforeZoom);
    settings.Required("logicZoom", logicZoom);
    settings.Required("itemZoom", itemZoom);
    settings.Required("spriteName", spriteName);
  }

  void UpdateScreen() override {
    const bool placed = windows.AllPlaced();
    const bool solved = Clear(lastLogicFlag);
    SetPicture(spriteName);
    SetShown(beforeZoom, !placed);
    SetShown(logicZoom, placed && !solved);
    SetShown(itemZoom, placed && solved);
  }

  Windows windows;
  LogicFlags lastLogicFlag = LogicFlags::None;
  SceneObject* beforeZoom = nullptr;
  SceneObject* logicZoom = nullptr;
  SceneObject* itemZoom = nullptr;
  SpriteName spriteName;
};

// Three holes for the windows, in any order. The last one leads on to the lock.
class Pellimar_01_02_open_Room final : public BaseRoom {
  void Read(Settings& settings) override {
    windows.Read(settings);
    settings.Required("offSpriteName", offSpriteName);
    settings.Required("cSpriteName", cSpriteName);
    settings.Required("sSpriteName", sSpriteName);
    settings.Required("tSpriteName", tSpriteName);
    settings.Required("csSpriteName", csSpriteName);
    settings.Required("ctSpriteName", ctSpriteName);
    settings.Required("stSpriteName", stSpriteName);
    settings.Required("destinationRoom", destinationRoom);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(windows.useCParam.UseButton, &Pellimar_01_02_open_Room::UseC);
    AddClickHandler(windows.useTParam.UseButton, &Pellimar_01_02_open_Room::UseT);
    AddClickHandler(windows.useSParam.UseButton, &Pellimar_01_02_open_Room::UseS);
  }

  void UseC(EventButton& tapped) { ClickUseButton(windows.useCParam, tapped); }
  void UseT(EventButton& tapped) { ClickUseButton(windows.useTParam, tapped); }
  void UseS(EventButton& tapped) { ClickUseButton(windows.useSParam, tapped); }

  void OnAnimeEnd() override { windows.AllPlaced() ? MoveTo(destinationRoom) : UpdateScreen(); }

  void UpdateScreen() override {
    const bool c = Done(windows.useCParam);
    const bool s = Done(windows.useSParam);
    const bool t = Done(windows.useTParam);
    SetPicture({{c && t, ctSpriteName},
                {c && s, csSpriteName},
                {s && t, stSpriteName},
                {c, cSpriteName},
                {s, sSpriteName},
                {t, tSpriteName}},
               offSpriteName);
    windows.useCParam.Show();
    windows.useTParam.Show();
    windows.useSParam.Show();
  }

  Windows windows;
  SpriteName offSpriteName;
  SpriteName cSpriteName;
  SpriteName sSpriteName;
  SpriteName tSpriteName;
  SpriteName csSpriteName;
  SpriteName ctSpriteName;
  SpriteName stSpriteName;
  Room* destinationRoom = nullptr;
};

// A picture wheel behind each window, and no button: the house opens as soon as all three are right.
class Pellimar_01_02_logic_Room final : public BaseRoom {
  static constexpr double SecondsToSeeTheAnswer = 0.2;

  void Read(Settings& settings) override {
    settings.Required("logicSpriteName", logicSpriteName);
    settings.Optional("inputUI", inputUI);
    settings.Required("destinationRoom", destinationRoom);
    settings.Required("logicFlag", logicFlag);
    wheels.Read(settings);
    settings.Required("canvasGroup", canvasGroup);
  }

  // It asks for no frames of its own: a wheel turns only at a tap, and every tap brings a frame.
  void OnCreate() override { ListenToFrames(); }

  // Each visit begins unsolved, so wheels that were left at the answer open the house again.
  void UpdateScreen() override {
    SetPicture(logicSpriteName);
    SetShown(inputUI, true);
    canvasGroup->SetTakesInput(true);
    DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::None);
  }

  void OnFrame() override {
    if (Clear(logicFlag) || !wheels.IsRight()) return;
    SoundManager::Play("correct");
    DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
    StartRoutine(CorrectAnime());
  }

  Routine CorrectAnime() {
    canvasGroup->SetTakesInput(false);
    co_await GameSeconds(SecondsToSeeTheAnswer);
    MoveTo(destinationRoom);
  }

  SpriteName logicSpriteName;
  SceneObject* inputUI = nullptr;
  Room* destinationRoom = nullptr;
  LogicFlags logicFlag = LogicFlags::None;
  Combination wheels;
  CanvasGroup* canvasGroup = nullptr;
};

// The door to the balcony.
class Pellimar_01_03_Room final : public EndingRoom {};

}  // namespace

void AddDoorGableViews(ComponentTable& table) {
  table.Add<Pellimar_01_02_Room, Pellimar_01_02_open_Room, Pellimar_01_02_logic_Room, Pellimar_01_03_Room>();
}

}  // namespace brockwen::pellimar
