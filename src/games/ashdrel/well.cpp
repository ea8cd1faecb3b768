// The way out: down the well and through the water gate.

#include "core/game_manager.h"
#include "engine/component_table.h"
#include "games/ashdrel/ashdrel.h"
#include "rooms/base_room.h"

namespace brockwen::ashdrel {
namespace {

// The well: a stake to drive in, then a rope to tie to it.
class Ashdrel_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("useStakeParam", useStakeParam);
    settings.Required("useRopeParam", useRopeParam);
    settings.Optional("zoomWell", zoomWell);
    settings.RequireFields("useStakeParam", {"BeforeSpriteName", "AfterSpriteName"});
    // The rope's stage begins with the stake's AfterSpriteName, so no picture from before it is
    // required.
    settings.RequireFields("useRopeParam", {"AfterSpriteName"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useStakeParam.UseButton, &Ashdrel_03_Manager::UseStake);
    AddClickHandler(useRopeParam.UseButton, &Ashdrel_03_Manager::UseRope);
  }

  void UpdateScreen() override {
    // Both stages are read from the items named in the settings, not from Done on the parameters
    // as in the landing below.
    const bool staked = Used(useStakeParam.ItemType);
    const bool roped = Used(useRopeParam.ItemType);
    SetPicture({{roped, useRopeParam.AfterSpriteName}, {staked, useStakeParam.AfterSpriteName}},
               useStakeParam.BeforeSpriteName);
    SetShown(useStakeParam.UseButton, !staked);
    // The rope's button appears once the stake is in and goes when the rope is tied, which in turn
    // opens the zoom into the well. With the stake used and the rope not, the first picture row
    // fails and the second one gives the staked well.
    SetShown(useRopeParam.UseButton, staked && !roped);
    SetShown(zoomWell, roped);
  }

  void UseStake(EventButton& tapped) { ClickUseButton(useStakeParam, tapped); }
  void UseRope(EventButton& tapped) { ClickUseButton(useRopeParam, tapped); }

  UseParam useStakeParam;
  UseParam useRopeParam;
  SceneObject* zoomWell = nullptr;
};

// The landing: a brazier to light, a lock to solve by its light, and the wheel that ends the game.
class Ashdrel_03_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("useFireParam", useFireParam);
    settings.Required("openSprite", openSprite);
    settings.Required("zoomLogic", zoomLogic);
    settings.Required("tapHandle", tapHandle);
    settings.Required("endingAnimeList", endingAnimeList);
    settings.RequireFields("useFireParam", {"BeforeSpriteName", "AfterSpriteName"});
  }

  void OnActivate() override {
    UpdateScreen();
    // Cleared at each visit. If it were still true from an earlier tap on the wheel, the end of
    // any later animation here would end the game.
    isEnding = false;
    AddClickHandler(useFireParam.UseButton, &Ashdrel_03_01_01_Manager::UseFire);
    AddClickHandler(tapHandle, &Ashdrel_03_01_01_Manager::TapHandle);
  }

  void UpdateScreen() override {
    const bool lit = Done(useFireParam);
    const bool solved = Clear(RouteSolved);
    // The solved lock outranks the lit brazier, as both are true by then. Lit but unsolved gives
    // the brazier's AfterSpriteName and the zoom to the lock; once solved, the zoom gives way to
    // the wheel.
    SetPicture({{solved, openSprite}, {lit, useFireParam.AfterSpriteName}}, useFireParam.BeforeSpriteName);
    SetShown(useFireParam.UseButton, !lit);
    SetShown(zoomLogic, lit && !solved);
    SetShown(tapHandle, solved);
  }

  void UseFire(EventButton& tapped) { ClickUseButton(useFireParam, tapped); }

  void TapHandle(EventButton&) {
    // Set before the animation starts, so that OnAnimeEnd finds it whenever the frames finish.
    isEnding = true;
    Animate(endingAnimeList);
  }

  // The same callback serves the closing frames and any other animation in this room, and isEnding
  // tells them apart. The game therefore ends after the frames have played, not at the tap; in
  // other cases the room is redrawn.
  void OnAnimeEnd() override {
    if (isEnding) {
      GameManager::Instance().EndGame();
    } else {
      UpdateScreen();
    }
  }

  UseParam useFireParam;
  SpriteName openSprite;
  SceneObject* zoomLogic = nullptr;
  EventButton* tapHandle = nullptr;
  AnimeParam endingAnimeList;
  bool isEnding = false;
};

}  // namespace

void AddWellViews(ComponentTable& table) { table.Add<Ashdrel_03_Manager, Ashdrel_03_01_01_Manager>(); }

}  // namespace brockwen::ashdrel
