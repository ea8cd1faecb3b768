// The living room behind the middle door: the projector and its screen, the vacuum's dock, the key safe and
// the front door.

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/harnaby/harnaby.h"
#include "rooms/two_step_rooms.h"

namespace brockwen::harnaby {
namespace {

// The wall with the screen, rolled up or down, and dark or lit by the projector.
class Harnaby_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("screenOnWrapImage", screenOnWrapImage);
    settings.Required("screenOffWrapImage", screenOffWrapImage);
    settings.Required("screenOnUnwrapImage", screenOnUnwrapImage);
    settings.Required("screenOffUnwrapImage", screenOffUnwrapImage);
  }

  void UpdateScreen() override {
    const bool lit = Clear(ProjectorSolved);
    const bool down = Clear(ScreenDown);
    SetPicture({{lit && down, screenOnUnwrapImage}, {lit, screenOffUnwrapImage}, {down, screenOnWrapImage}},
               screenOffWrapImage);
  }

  SpriteName screenOnWrapImage;
  SpriteName screenOffWrapImage;
  SpriteName screenOnUnwrapImage;
  SpriteName screenOffUnwrapImage;
};

// The projector's panel: once it is set, the projector wakes and its lens cover slides open.
class Harnaby_08_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("inputUI", inputUI);
    settings.Optional("logicCheckButton", logicCheckButton);
    settings.Required("correctAnime", correctAnime);
  }

  void OnActivate() override {
    UpdateScreen();
    AddCorrectHandler(logicCheckButton, [this] { Animate(correctAnime); });
  }

  void UpdateScreen() override {
    const bool solved = Clear(ProjectorSolved);
    SetPicture(solved ? afterImage : beforeImage);
    SetShown(inputUI, !solved);
  }

  // The dials would stand over the frames.
  void OnAnimeStart() override { SetShown(inputUI, false); }

  SpriteName beforeImage;
  SpriteName afterImage;
  SceneObject* inputUI = nullptr;
  LogicCheckBaseButton* logicCheckButton = nullptr;
  AnimeParam correctAnime;
};

// The vacuum's dock: its three tanks, and the start button, which shows the vacuum's round on the dock's map.
class Harnaby_08_03_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("afterImage", afterImage);
    settings.Required("leftGlass", leftGlass);
    settings.Required("centerGlass", centerGlass);
    settings.Required("rightGlass", rightGlass);
    settings.Required("useBParam", useBParam);
    settings.Required("useYParam", useYParam);
    settings.Required("useRParam", useRParam);
    settings.Required("rumbaButton", rumbaButton);
    settings.Required("animeUsbImage", animeUsbImage);
    settings.Required("animeAppearCableImages", animeAppearCableImages);
    settings.Required("animeStopRumbaImages", animeStopRumbaImages);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useBParam.UseButton, &Harnaby_08_03_01_Manager::UseB);
    AddClickHandler(useYParam.UseButton, &Harnaby_08_03_01_Manager::UseY);
    AddClickHandler(useRParam.UseButton, &Harnaby_08_03_01_Manager::UseR);
    AddClickHandler(rumbaButton, &Harnaby_08_03_01_Manager::TurnOnRumba);
  }

  void UseB(EventButton& tapped) { ClickUseButton(useBParam, tapped); }
  void UseY(EventButton& tapped) { ClickUseButton(useYParam, tapped); }
  void UseR(EventButton& tapped) { ClickUseButton(useRParam, tapped); }

  void UpdateScreen() override {
    SetShown(leftGlass, false);
    SetShown(centerGlass, false);
    SetShown(rightGlass, false);
    SetShown(rumbaButton, false);
    const bool full = Used(BlueTank) && Used(YellowTank) && Used(RedTank);
    SetPicture(full ? afterImage : defaultImage);
    SetShown(rumbaButton, full);
    if (!full) {
      SetShown(leftGlass, Used(BlueTank));
      SetShown(centerGlass, Used(YellowTank));
      SetShown(rightGlass, Used(RedTank));
    }
    SetShown(useBParam.UseButton, !Used(BlueTank));
    SetShown(useYParam.UseButton, !Used(YellowTank));
    SetShown(useRParam.UseButton, !Used(RedTank));
    SetShown(animeUsbImage, false);
  }

  // The first round pushes the cable out; until the board is laid the vacuum comes home, and after that it
  // stops on the board. Each is saved before its round is shown.
  void TurnOnRumba(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    if (!Clear(CableOut)) {
      DataManager::Instance().SaveFlagStatus(CableOut, LogicStatus::Clear);
      StartRoutine(animeAppearCable());
    } else if (Clear(VacuumStopped)) {
      return;
    } else if (Used(Board)) {
      DataManager::Instance().SaveFlagStatus(VacuumStopped, LogicStatus::Clear);
      StartRoutine(animeStopRumba());
    } else {
      StartRoutine(animeRunRumba());
    }
  }

  Routine animeAppearCable() {
    SetShown(rumbaButton, false);
    for (std::size_t i = 0; i < animeAppearCableImages.size(); ++i) {
      if (i == 2) SetShown(animeUsbImage, true);
      co_await ShowFor(animeAppearCableImages[i]);
    }
    UpdateScreen();
  }

  Routine animeRunRumba() {
    SetShown(rumbaButton, false);
    SetShown(animeUsbImage, !Got(Cable));
    for (const SpriteName& picture : animeAppearCableImages) co_await ShowFor(picture);
    UpdateScreen();
  }

  Routine animeStopRumba() {
    SetShown(rumbaButton, false);
    for (const SpriteName& picture : animeStopRumbaImages) co_await ShowFor(picture);
    UpdateScreen();
  }

  Wait ShowFor(const SpriteName& picture) {
    SetPicture(picture);
    return GameSeconds(0.5f);
  }

  SpriteName defaultImage;
  SpriteName afterImage;
  SceneObject* leftGlass = nullptr;
  SceneObject* centerGlass = nullptr;
  SceneObject* rightGlass = nullptr;
  UseParam useBParam;
  UseParam useYParam;
  UseParam useRParam;
  EventButton* rumbaButton = nullptr;
  SceneObject* animeUsbImage = nullptr;
  std::vector<SpriteName> animeAppearCableImages;
  std::vector<SpriteName> animeStopRumbaImages;
};

// The shoe cupboard: its back panel is screwed on, and behind it lie the board and a small drawer.
class Harnaby_08_03_03_Manager final : public GetAfterUseWithWayOnRoom {};

// The key safe: its code, and then the phone in its cradle, which lets the key go.
class Harnaby_08_03_05_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("logicImage", logicImage);
    settings.Required("okImage", okImage);
    settings.Required("ngImage", ngImage);
    settings.Required("inputUI", inputUI);
    settings.Required("useParam", useParam);
    settings.Optional("logicCheckButton", logicCheckButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddCorrectHandler(logicCheckButton, [this] { UpdateScreen(); });
    AddClickHandler(useParam.UseButton, &Harnaby_08_03_05_Manager::UseItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void UpdateScreen() override {
    const bool solved = Clear(KeySafeSolved);
    const SpriteName& picture = SetPicture(
        {{!solved, logicImage}, {GameManager::Instance().WasItemUsed(useParam), okImage}}, ngImage);
    SetShown(inputUI, !solved);
    SetShown(useParam.UseButton, picture == ngImage);
  }

  SpriteName logicImage;
  SpriteName okImage;
  SpriteName ngImage;
  SceneObject* inputUI = nullptr;
  UseParam useParam;
  LogicCheckBaseButton* logicCheckButton = nullptr;
};

// The front door. The key safe's code alone does not open it: the key from the safe does, and stays in the
// bar, so that the ending can be played again.
class Harnaby_08_03_06_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("notClearImage", notClearImage);
    settings.Required("tapButton", tapButton);
    settings.Required("openAnime", openAnime);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(tapButton, &Harnaby_08_03_06_Manager::TapDoor);
  }

  void UpdateScreen() override { SetPicture(notClearImage); }

  void TapDoor(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    if (Clear(KeySafeSolved) && ItemManager::Instance().GetSelectedItem() == DoorKey) Animate(openAnime);
  }

  void OnAnimeEnd() override { GameManager::Instance().EndGame(); }

  SpriteName notClearImage;
  EventButton* tapButton = nullptr;
  AnimeParam openAnime;
};

// The screen seen close: rolled up, rolled down, and showing the projector's slide.
class Harnaby_08_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("screenDownImage", screenDownImage);
    settings.Required("projectorImage", projectorImage);
  }

  void UpdateScreen() override {
    SetPicture({{!Clear(ScreenDown), beforeImage}, {Clear(ProjectorSolved), projectorImage}},
               screenDownImage);
  }

  SpriteName beforeImage;
  SpriteName screenDownImage;
  SpriteName projectorImage;
};

}  // namespace

void AddLivingRoomViews(ComponentTable& table) {
  table.Add<Harnaby_08_Manager, Harnaby_08_02_01_Manager, Harnaby_08_03_01_Manager, Harnaby_08_03_03_Manager,
            Harnaby_08_03_05_Manager, Harnaby_08_03_06_Manager, Harnaby_08_04_Manager>();
}

}  // namespace brockwen::harnaby
