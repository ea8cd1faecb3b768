// The bed's wall: the floor where the vacuum stops, the pillow, and the reading lamps of the headboard.

#include <algorithm>

#include "core/data_manager.h"
#include "core/refusal.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/harnaby/harnaby.h"
#include "rooms/get_rooms.h"

namespace brockwen::harnaby {
namespace {

// The wall itself. The board, the cable and the vacuum are states of its drawing that follow the progress,
// so that every combination of them shows.
class Harnaby_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override { settings.Required("boardOffImage", boardOffImage); }

  void UpdateScreen() override { SetPicture(boardOffImage); }

  SpriteName boardOffImage;
};

// Beside the wardrobe, where the vacuum pushes the cable out.
class Harnaby_04_01_Manager final : public GetRoom {
  void UpdateScreen() override {
    if (Clear(CableOut)) return GetRoom::UpdateScreen();
    SetPicture(getParam.AfterSpriteName);
    SetShown(getParam.GetButton, false);
  }
};

// The step up to the bed: the board makes a ramp of it, and the vacuum stops there with the key in its brush.
class Harnaby_04_02_Manager final : public BaseRoom {
 public:
  enum class RumbaStatus { None = 0, Up = 1, Max = 2 };

 private:
  void Read(Settings& settings) override {
    settings.Required("boardOnImage", boardOnImage);
    settings.Required("boardOffImage", boardOffImage);
    settings.Required("rumbaOnImage", rumbaOnImage);
    settings.Required("rumbaUpItemOnImage", rumbaUpItemOnImage);
    settings.Required("rumbaUpItemOffImage", rumbaUpItemOffImage);
    settings.Required("rumbaTap1Button", rumbaTap1Button);
    settings.Required("rumbaTap2Button", rumbaTap2Button);
    settings.Required("useBoardParam", useBoardParam);
    settings.Required("getKeyParam", getKeyParam);
  }

  void OnActivate() override {
    currentStatus = RumbaStatus::None;
    UpdateScreen();
    AddClickHandler(getKeyParam.GetButton, &Harnaby_04_02_Manager::GetKey);
    AddClickHandler(rumbaTap1Button, &Harnaby_04_02_Manager::TapRumba);
    AddClickHandler(rumbaTap2Button, &Harnaby_04_02_Manager::TapRumba);
    AddClickHandler(useBoardParam.UseButton, &Harnaby_04_02_Manager::UseBoard);
  }

  void GetKey(EventButton& tapped) { ClickGetButton(getKeyParam, tapped); }
  void UseBoard(EventButton& tapped) { ClickUseButton(useBoardParam, tapped); }

  void TapRumba(EventButton&) {
    currentStatus = currentStatus == RumbaStatus::None ? RumbaStatus::Up : RumbaStatus::None;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName* picture = &boardOffImage;
    if (Used(Board) && !Clear(VacuumStopped)) {
      picture = &boardOnImage;
    } else if (Used(Board)) {
      const bool lifted = currentStatus == RumbaStatus::Up;
      picture = !lifted ? &rumbaOnImage : Got(ScreenKey) ? &rumbaUpItemOffImage : &rumbaUpItemOnImage;
    }
    SetPicture(*picture);
    SetShown(useBoardParam.UseButton, !Used(Board));
    SetShown(rumbaTap1Button, *picture == rumbaOnImage);
    SetShown(rumbaTap2Button, *picture == rumbaUpItemOnImage || *picture == rumbaUpItemOffImage);
    SetShown(getKeyParam.GetButton, *picture == rumbaUpItemOnImage);
  }

  SpriteName boardOnImage;
  SpriteName boardOffImage;
  SpriteName rumbaOnImage;
  SpriteName rumbaUpItemOnImage;
  SpriteName rumbaUpItemOffImage;
  EventButton* rumbaTap1Button = nullptr;
  EventButton* rumbaTap2Button = nullptr;
  UseParam useBoardParam;
  GetParam getKeyParam;
  RumbaStatus currentStatus = RumbaStatus::None;
};

// The bed: the phone lies beside the pillow, and the cell under it.
class Harnaby_04_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("phoneOnWithPillowImage", phoneOnWithPillowImage);
    settings.Required("phoneOffWithPillowImage", phoneOffWithPillowImage);
    settings.Required("phoneOnCellOnImage", phoneOnCellOnImage);
    settings.Required("phoneOnCellOffImage", phoneOnCellOffImage);
    settings.Required("phoneOffCellOnImage", phoneOffCellOnImage);
    settings.Required("phoneOffCellOffImage", phoneOffCellOffImage);
    settings.Required("getPhoneParam", getPhoneParam);
    settings.Required("getCellParam", getCellParam);
    settings.Required("pillowButton", pillowButton);
  }

  void OnActivate() override {
    isPillowUp = false;
    UpdateScreen();
    AddClickHandler(getPhoneParam.GetButton, &Harnaby_04_02_01_Manager::GetPhone);
    AddClickHandler(getCellParam.GetButton, &Harnaby_04_02_01_Manager::GetCell);
    AddClickHandler(pillowButton, &Harnaby_04_02_01_Manager::PillowUp);
  }

  void GetPhone(EventButton& tapped) { ClickGetButton(getPhoneParam, tapped); }
  void GetCell(EventButton& tapped) { ClickGetButton(getCellParam, tapped); }

  void PillowUp(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isPillowUp = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool phoneThere = !Got(Phone);
    const bool cellThere = !Got(Cell);
    if (!isPillowUp) {
      SetPicture(phoneThere ? phoneOnWithPillowImage : phoneOffWithPillowImage);
    } else if (phoneThere) {
      SetPicture(cellThere ? phoneOnCellOnImage : phoneOnCellOffImage);
    } else {
      SetPicture(cellThere ? phoneOffCellOnImage : phoneOffCellOffImage);
    }
    SetShown(pillowButton, !isPillowUp);
    SetShown(getPhoneParam.GetButton, phoneThere);
    // The cell lies under the pillow, and can be taken only once that is lifted.
    SetShown(getCellParam.GetButton, cellThere && isPillowUp);
  }

  SpriteName phoneOnWithPillowImage;
  SpriteName phoneOffWithPillowImage;
  SpriteName phoneOnCellOnImage;
  SpriteName phoneOnCellOffImage;
  SpriteName phoneOffCellOnImage;
  SpriteName phoneOffCellOffImage;
  GetParam getPhoneParam;
  GetParam getCellParam;
  EventButton* pillowButton = nullptr;
  bool isPillowUp = false;
};

// The headboard's three reading lamps, to be switched in one order; a lamp of the panel lights for each
// right press, and a wrong one puts them all out.
class Harnaby_04_02_02_Manager final : public RoomGetItemAfterLogicManager {
 public:
  enum class LightButtonTypes { None = 0, Left = 1, Center = 2, Right = 3 };

 private:
  friend void ReadValue(const Setting& setting, LightButtonTypes& type) {
    type = LightButtonTypes{setting.Choice({"Left", "Center", "Right"}) + 1};
  }

  void Read(Settings& settings) override {
    RoomGetItemAfterLogicManager::Read(settings);
    settings.Required("signals", signals);
    settings.Required("incorrectColor", incorrectColor);
    settings.Required("correctColor", correctColor);
    settings.Required("answers", answers);
    settings.Required("lightLButton", lightLButton);
    settings.Required("lightCButton", lightCButton);
    settings.Required("lightRButton", lightRButton);
    settings.Check(
        "signals", [this] { return signals.size() == answers.size(); },
        "one lamp for each press of the answers");
  }

  void OnActivate() override {
    currentIndex = 0;
    RoomGetItemAfterLogicManager::OnActivate();
    changeSignalColor();
    AddClickHandler(lightLButton, &Harnaby_04_02_02_Manager::PushLightL);
    AddClickHandler(lightCButton, &Harnaby_04_02_02_Manager::PushLightC);
    AddClickHandler(lightRButton, &Harnaby_04_02_02_Manager::PushLightR);
  }

  void PushLightL(EventButton&) { tapLightButton(LightButtonTypes::Left); }
  void PushLightC(EventButton&) { tapLightButton(LightButtonTypes::Center); }
  void PushLightR(EventButton&) { tapLightButton(LightButtonTypes::Right); }

  void tapLightButton(LightButtonTypes kind) {
    // A full sequence takes no more presses.
    if (currentIndex >= static_cast<int>(answers.size())) return;
    const bool right = kind == answers[currentIndex];
    currentIndex = right ? currentIndex + 1 : 0;
    changeSignalColor();
    // A wrong lamp is refused where it shows: the dots go dark with a shake and the refusal's sound.
    if (!right) return Refuse();
    if (currentIndex < static_cast<int>(answers.size())) return SoundManager::Play("input");
    SoundManager::Play("correct");
    DataManager::Instance().SaveFlagStatus(flagType, LogicStatus::Clear);
    RoomGetItemAfterLogicManager::UpdateScreen();
  }

  void Refuse() {
    std::vector<SceneObject*> shaken;
    for (Image* signal : signals) shaken.push_back(&signal->Object());
    refusal.Refuse(*this, std::move(shaken));
  }

  void changeSignalColor() {
    for (int i = 0; i < static_cast<int>(signals.size()); ++i) {
      signals[i]->color = i < currentIndex ? correctColor : incorrectColor;
    }
  }

  std::vector<Image*> signals;
  Color incorrectColor;
  Color correctColor;
  std::vector<LightButtonTypes> answers;
  EventButton* lightLButton = nullptr;
  EventButton* lightCButton = nullptr;
  EventButton* lightRButton = nullptr;
  int currentIndex = 0;
  Refusal refusal;
};

}  // namespace

void AddBedViews(ComponentTable& table) {
  table.Add<Harnaby_04_Manager, Harnaby_04_01_Manager, Harnaby_04_02_Manager, Harnaby_04_02_01_Manager,
            Harnaby_04_02_02_Manager>();
}

}  // namespace brockwen::harnaby
