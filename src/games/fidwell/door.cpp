// The door wall: the shelf under the balloon, the door, and the console with its two code locks.

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/fidwell/fidwell.h"
#include "rooms/base_room.h"

namespace brockwen::fidwell {
namespace {

// The door, and the shelf where the balloon's basket lands with the crank handle in it.
class Fidwell_07_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("doorImage", doorImage);
    settings.Required("getShelfParam", getShelfParam);
    settings.Required("openDoorButton", openDoorButton);
    settings.Required("openAnime", openAnime);
  }

  void OnActivate() override {
    // Cleared before the base activation so that each visit starts with the door unopened. A value
    // left true from an earlier visit would make the next animation's end finish the game.
    cleared = false;
    BaseRoom::OnActivate();
    AddClickHandler(getShelfParam.GetButton, &Fidwell_07_Manager::GetItem);
    AddClickHandler(openDoorButton, &Fidwell_07_Manager::OpenDoor);
  }

  void UpdateScreen() override {
    // The first true row wins, so once the door is unlocked its picture replaces the shelf's,
    // whatever lies there. Before that the shelf depends on two states: with the balloon popped
    // and the handle not yet got, itemOnImage is chosen and the shelf's button appears; with the
    // handle got, itemOffImage is chosen and the button goes.
    const SpriteName& shown = SetPicture(
        {{Clear(DoorUnlocked), doorImage}, {Clear(BalloonPopped), Got(Handle) ? itemOffImage : itemOnImage}},
        beforeImage);
    SetShown(getShelfParam.GetButton, shown == itemOnImage);
    // The door answers a tap while it is locked too, with a rattle of its bolts.
    SetShown(openDoorButton, true);
  }

  void OnAnimeEnd() override {
    // With cleared false, the end of an animation only redraws the view. With it true the game
    // ends instead, and nothing is redrawn.
    if (!cleared) return UpdateScreen();
    GameManager::Instance().EndGame();
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getShelfParam, tapped); }

  void OpenDoor(EventButton& tapped) {
    if (!Clear(DoorUnlocked)) {
      SoundManager::Play("metal");
      return;
    }
    // Set before the animation starts, because OnAnimeEnd reads it to know that this was the door
    // opening. The locked branch returns earlier, so a rattle never sets it.
    cleared = true;
    Animate(openAnime, tapped);
  }

  SpriteName beforeImage;
  SpriteName itemOnImage;
  SpriteName itemOffImage;
  SpriteName doorImage;
  GetParam getShelfParam;
  EventButton* openDoorButton = nullptr;
  AnimeParam openAnime;
  bool cleared = false;  // The door was opened during this visit.
};

// The console beside the door: the small panel and its lock, then the big panel and its lock, then the last
// button, which draws the door's bolts.
class Fidwell_07_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    // Both lock flags come from the settings, unlike DoorUnlocked, which is fixed in the code.
    // UpdateScreen moves past a lock only when the flag named here is clear.
    settings.Required("flag1Type", flag1Type);
    settings.Required("before1Image", before1Image);
    settings.Required("after1Image", after1Image);
    settings.Required("logicCheckButton1", logicCheckButton1);
    settings.Required("flag2Type", flag2Type);
    settings.Required("before2Image", before2Image);
    settings.Required("after2Image", after2Image);
    settings.Required("logicCheckButton2", logicCheckButton2);
    settings.Required("input1UI", input1UI);
    settings.Required("input2UI", input2UI);
    settings.Required("useSmallPanelParam", useSmallPanelParam);
    settings.Required("useBigPanelParam", useBigPanelParam);
    settings.Required("buttonOffImage", buttonOffImage);
    settings.Required("buttonOnImage", buttonOnImage);
    settings.Required("lastButton", lastButton);
    settings.Required("animeLast", animeLast);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useSmallPanelParam.UseButton, &Fidwell_07_01_01_Manager::UseSmallPanel);
    AddClickHandler(useBigPanelParam.UseButton, &Fidwell_07_01_01_Manager::UseBigPanel);
    AddClickHandler(lastButton, &Fidwell_07_01_01_Manager::PushLast);
    // Both locks can share one handler, since UpdateScreen works out the stage from the flags and
    // panels and need not know which lock was solved.
    AddCorrectHandler(logicCheckButton1, [this] { Correct(); });
    AddCorrectHandler(logicCheckButton2, [this] { Correct(); });
  }

  void UpdateScreen() override {
    const bool smallIn = Done(useSmallPanelParam);
    const bool bigIn = Done(useBigPanelParam);
    // The rows run from the last stage back to the first, because earlier conditions stay true as
    // later ones are met. For example, with the small panel in, flag1Type clear and the big panel
    // still missing, the first three rows fail and before2Image is chosen, so the big panel's
    // button is the one control shown.
    const SpriteName& shown = SetPicture({{Clear(DoorUnlocked), buttonOnImage},
                                          {bigIn and Clear(flag2Type), buttonOffImage},
                                          {bigIn, after2Image},
                                          {smallIn and Clear(flag1Type), before2Image},
                                          {smallIn, after1Image}},
                                         before1Image);
    // Each control belongs to one picture, and buttonOnImage has none, so the last button is
    // hidden once the door is unlocked. The tests compare sprite names, so the six pictures need
    // different names, or controls of two stages would show together.
    SetShown(lastButton, shown == buttonOffImage);
    SetShown(input2UI, shown == after2Image);
    SetShown(useBigPanelParam.UseButton, shown == before2Image);
    SetShown(input1UI, shown == after1Image);
    SetShown(useSmallPanelParam.UseButton, shown == before1Image);
  }

  void UseSmallPanel(EventButton& tapped) { ClickUseButton(useSmallPanelParam, tapped); }
  void UseBigPanel(EventButton& tapped) { ClickUseButton(useBigPanelParam, tapped); }
  void Correct() { UpdateScreen(); }

  void PushLast(EventButton& tapped) {
    // This flag is the console's link to Fidwell_07_Manager, which reads it to choose the door's
    // picture and to let OpenDoor play the ending.
    ClearFlag(DoorUnlocked, tapped);
    Animate(animeLast);
  }

  LogicFlags flag1Type = LogicFlags::None;
  SpriteName before1Image;
  SpriteName after1Image;
  LogicCheckBaseButton* logicCheckButton1 = nullptr;
  LogicFlags flag2Type = LogicFlags::None;
  SpriteName before2Image;
  SpriteName after2Image;
  LogicCheckBaseButton* logicCheckButton2 = nullptr;
  SceneObject* input1UI = nullptr;
  SceneObject* input2UI = nullptr;
  UseParam useSmallPanelParam;
  UseParam useBigPanelParam;
  SpriteName buttonOffImage;
  SpriteName buttonOnImage;
  EventButton* lastButton = nullptr;
  AnimeParam animeLast;
};

}  // namespace

void AddDoorViews(ComponentTable& table) { table.Add<Fidwell_07_Manager, Fidwell_07_01_01_Manager>(); }

}  // namespace brockwen::fidwell
