// The bedroom's other walls: the middle door and its lock, the kitchen scale, the desk and the balcony door.

#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/label.h"
#include "games/harnaby/harnaby.h"
#include "rooms/use_rooms.h"

namespace brockwen::harnaby {
namespace {

// The wall with the middle door: its lock panel glows red until it is solved, and a tap then opens the door.
class Harnaby_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("redImage", redImage);
    settings.Required("blueImage", blueImage);
    settings.Required("openedImage", openedImage);
    settings.Required("eventButton", eventButton);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(eventButton, &Harnaby_01_Manager::openMiddleDoor);
  }

  void UpdateScreen() override {
    const bool open = Clear(MiddleDoorOpen);
    // The first true condition picks the picture and blueImage is the fallback, so the order of
    // the pairs counts. With the lock solved and the door still shut, both conditions are false
    // and the blue panel is drawn.
    SetPicture({{!Clear(DoorLockSolved), redImage}, {open, openedImage}}, blueImage);
    // The two buttons are never shown together. This one is already there while the lock is
    // unsolved, so openMiddleDoor has to test the lock itself.
    SetShown(eventButton, !open);
    SetShown(zoomButton, open);
  }

  // Before the lock is solved the door does not give, and says nothing.
  void openMiddleDoor(EventButton& tapped) {
    if (Clear(DoorLockSolved)) ClearFlag(MiddleDoorOpen, tapped);
    UpdateScreen();
  }

  SpriteName redImage;
  SpriteName blueImage;
  SpriteName openedImage;
  EventButton* eventButton = nullptr;
  SceneObject* zoomButton = nullptr;
};

// The middle door's lock panel.
class Harnaby_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("blueImage", blueImage);
    settings.Required("redImage", redImage);
    settings.Required("inputUI", inputUI);
    settings.Optional("logicCheckButton", logicCheckButton);
  }

  void OnActivate() override {
    UpdateScreen();
    // The handler only redraws and saves nothing, so DoorLockSolved must already be set when it
    // runs for the panel to turn blue and the input to disappear.
    AddCorrectHandler(logicCheckButton, [this] { UpdateScreen(); });
  }

  void UpdateScreen() override {
    // Harnaby_01_Manager reads the same flag, which keeps the panel's colour the same on the wall
    // and in this close view.
    const bool solved = Clear(DoorLockSolved);
    SetPicture(solved ? blueImage : redImage);
    SetShown(inputUI, !solved);
  }

  SpriteName blueImage;
  SpriteName redImage;
  SceneObject* inputUI = nullptr;
  LogicCheckBaseButton* logicCheckButton = nullptr;
};

// The kitchen scale. Without its cell it can only be turned over and its cover opened; with it, it weighs
// the tank that is selected in the bar.
class Harnaby_02_02_Manager final : public BaseRoom {
 public:
  // MAX is not a position of the scale: it is the number of positions, used as the modulus in
  // TapScale.
  enum class ScaleStatus { None = 0, ScaleUp = 1, CoverOpen = 2, MAX = 3 };

 private:
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("coverOnImage", coverOnImage);
    settings.Required("coverOffImage", coverOffImage);
    settings.Required("blueBinOnImage", blueBinOnImage);
    settings.Required("yellowBinOnImage", yellowBinOnImage);
    settings.Required("RedBinOnImage", RedBinOnImage);
    settings.Required("useCellParam", useCellParam);
    settings.Required("tapScaleButton", tapScaleButton);
    settings.Required("putBinButton", putBinButton);
    settings.Required("scaleText", scaleText);
  }

  void OnActivate() override {
    // Position and tank belong to one visit and are not saved. Both are reset before UpdateScreen
    // because it reads them, and a tank from the last visit would otherwise still be on the scale.
    scaleStatus = ScaleStatus::None;
    binType = ItemTypes::None;
    UpdateScreen();
    AddClickHandler(useCellParam.UseButton, &Harnaby_02_02_Manager::UseCell);
    AddClickHandler(tapScaleButton, &Harnaby_02_02_Manager::TapScale);
    AddClickHandler(putBinButton, &Harnaby_02_02_Manager::PutBinOnScale);
  }

  void UseCell(EventButton& tapped) { ClickUseButton(useCellParam, tapped); }

  void TapScale(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    // Taps go round in a circle: 0 becomes 1, 1 becomes 2, and from 2 the sum (2 + 1) % 3 gives 0,
    // the scale lying flat again.
    scaleStatus = ScaleStatus{(static_cast<int>(scaleStatus) + 1) % static_cast<int>(ScaleStatus::MAX)};
    UpdateScreen();
  }

  void PutBinOnScale(EventButton& tapped) {
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    const bool isBin = selected == BlueTank || selected == YellowTank || selected == RedTank;
    if (isBin) SoundManager::Play(tapped.ClickSound());
    // Tapping with anything but a tank selected, or with nothing selected, empties the scale
    // without a sound. The tank is only looked at here, not used up, so the three can be weighed
    // in turn.
    binType = isBin ? selected : ItemTypes::None;
    UpdateScreen();
  }

  void UpdateScreen() override {
    // Once the cell is in, scaleStatus no longer matters: the position left by the last tap is
    // ignored and the scale is drawn upright.
    const bool working = Used(Cell);
    const SpriteName* picture = &defaultImage;
    if (working) {
      struct Weighing {
        ItemTypes bin;
        const char* display;
        // This must stay a reference to the manager's own member. The array is gone when the if
        // block ends, but the address taken from this field is still used by SetPicture below it.
        const SpriteName& picture;
      };
      const Weighing weighings[] = {{BlueTank, "100 g", blueBinOnImage},
                                    {YellowTank, "105 g", yellowBinOnImage},
                                    {RedTank, "110 g", RedBinOnImage}};
      // Zero is written first and stays when no row matches, as with ItemTypes::None. With
      // YellowTank on the scale, only the second row matches and the text becomes 105 g.
      scaleText->SetText("0 g");
      for (const Weighing& weighing : weighings) {
        if (binType != weighing.bin) continue;
        scaleText->SetText(weighing.display);
        picture = &weighing.picture;
      }
    } else if (scaleStatus == ScaleStatus::CoverOpen) {
      picture = &coverOffImage;
    } else if (scaleStatus == ScaleStatus::ScaleUp) {
      picture = &coverOnImage;
    }
    SetPicture(*picture);
    SetShown(tapScaleButton, !working);
    SetShown(putBinButton, working);
    SetShown(scaleText, working);
    // Comparing the chosen picture covers both conditions at once: coverOffImage is picked only
    // without the cell and with the cover open. This relies on the sprite names being different
    // from one another.
    SetShown(useCellParam.UseButton, *picture == coverOffImage);
  }

  SpriteName defaultImage;
  SpriteName coverOnImage;
  SpriteName coverOffImage;
  SpriteName blueBinOnImage;
  SpriteName yellowBinOnImage;
  SpriteName RedBinOnImage;
  UseParam useCellParam;
  EventButton* tapScaleButton = nullptr;
  EventButton* putBinButton = nullptr;
  Label* scaleText = nullptr;
  ScaleStatus scaleStatus = ScaleStatus::None;
  ItemTypes binType = ItemTypes::None;
};

// The desk's charging stand, which has power once the cable is plugged in behind the desk.
class Harnaby_02_03_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    // The base class reads first, and then both sprite names are demanded from useParam because
    // UpdateScreen draws one or the other.
    UseRoom::Read(settings);
    settings.Required("zoomButton", zoomButton);
    settings.RequireFields("useParam", {"BeforeSpriteName", "AfterSpriteName"});
  }

  void UpdateScreen() override {
    // The base class draws first so that the picture and button set below have the last word.
    // Moved to the end, it could overwrite them.
    UseRoom::UpdateScreen();
    const bool powered = Used(Cable);
    // The picture follows the cable and not the item of useParam, so the after picture appears as
    // soon as there is power, even with nothing placed on the stand.
    SetPicture(powered ? useParam.AfterSpriteName : useParam.BeforeSpriteName);
    SetShown(zoomButton, !powered);
    // The stand accepts its item only with power, and only until that use is done.
    SetShown(useParam.UseButton, powered && !Done(useParam));
  }

  SceneObject* zoomButton = nullptr;
};

// The window wall: the balcony door, first without its handle, then with it, then open.
class Harnaby_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("openImage", openImage);
    settings.Required("doorButton", doorButton);
    settings.Required("balconyButton", balconyButton);
  }

  void UpdateScreen() override {
    const bool open = Clear(BalconyOpen);
    // The open door is tested first because the handle is normally in use by then too, and the
    // second pair would draw the door shut.
    SetPicture({{open, openImage}, {Used(Handle), itemOnImage}}, itemOffImage);
    SetShown(doorButton, !open);
    SetShown(balconyButton, open);
  }

  SpriteName itemOnImage;
  SpriteName itemOffImage;
  SpriteName openImage;
  SceneObject* doorButton = nullptr;
  SceneObject* balconyButton = nullptr;
};

}  // namespace

void AddFirstRoomViews(ComponentTable& table) {
  // The managers sit in an unnamed namespace, so other source files cannot name them. A new view
  // of these walls has to be added to this list.
  table.Add<Harnaby_01_Manager, Harnaby_01_01_Manager, Harnaby_02_02_Manager, Harnaby_02_03_Manager,
            Harnaby_03_Manager>();
}

}  // namespace brockwen::harnaby
