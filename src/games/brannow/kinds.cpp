// The room kinds of Kulmora: views that watch the scene's own take and use buttons.

#include "games/brannow/kinds.h"
#include "engine/component_table.h"
#include "games/brannow/brannow.h"
#include "games/brannow/view.h"
#include "rooms/logic_rooms.h"

namespace brockwen::brannow {
namespace {

// Something lying in the view, until it is taken.
class Brannow_GotItemRoom_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("itemType", itemType);
    settings.Required("itemOnSprite", itemOnSprite);
    settings.Required("itemOffSprite", itemOffSprite);
    settings.Optional("gotItemButton", gotItemButton);
  }

  void OnActivate() override {
    Redraw(gotItemButton);
    UpdateScreen();
  }

  void UpdateScreen() override {
    // SetPicture takes the first case that holds, or else the last argument, and returns the name
    // it chose. The button follows that name, so the picture and the button cannot disagree about
    // whether the item is still there.
    const SpriteName& chosen = SetPicture({{Got(itemType), itemOffSprite}}, itemOnSprite);
    ShowWith(gotItemButton, chosen, itemOnSprite);
  }

  ItemTypes itemType = ItemTypes::None;
  SpriteName itemOnSprite;
  SpriteName itemOffSprite;
  ItemGotButton* gotItemButton = nullptr;
};

// Something to take, which shows once another item has been used there.
class Brannow_GotItemAfterUsedItem_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("gotItemType", gotItemType);
    settings.Required("usedItemType", usedItemType);
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("itemOnSprite", itemOnSprite);
    settings.Required("itemOffSprite", itemOffSprite);
    settings.Optional("gotItemButton", gotItemButton);
    settings.Optional("usedItemButton", usedItemButton);
  }

  void OnActivate() override {
    Redraw(gotItemButton);
    Redraw(usedItemButton);
    UpdateScreen();
  }

  void UpdateScreen() override {
    // The use is tested first. Before it, beforeSprite shows with the use button; after it,
    // itemOnSprite shows with the take button; once the item is taken, itemOffSprite shows with
    // neither.
    const SpriteName& chosen =
        SetPicture({{!Used(usedItemType), beforeSprite}, {Got(gotItemType), itemOffSprite}}, itemOnSprite);
    ShowWith(usedItemButton, chosen, beforeSprite);
    ShowWith(gotItemButton, chosen, itemOnSprite);
  }

  ItemTypes gotItemType = ItemTypes::None;
  ItemTypes usedItemType = ItemTypes::None;
  SpriteName beforeSprite;
  SpriteName itemOnSprite;
  SpriteName itemOffSprite;
  ItemGotButton* gotItemButton = nullptr;
  ItemUsedButton* usedItemButton = nullptr;
};

// A lock with dials, and what it kept once it is solved.
class Brannow_GotItemAfterLogicRoom_Manager final : public LogicBaseRoom {
  void Read(Settings& settings) override {
    // The base reads its own settings for the lock, so this call has to stay when fields are
    // added.
    LogicBaseRoom::Read(settings);
    settings.Required("logicSprite", logicSprite);
    settings.Required("itemOnSprite", itemOnSprite);
    settings.Required("itemOffSprite", itemOffSprite);
    settings.Required("logicFlag", logicFlag);
    settings.Required("itemType", itemType);
    settings.Optional("inputUI", inputUI);
    settings.Optional("gotItemButton", gotItemButton);
  }

  void OnActivate() override {
    LogicBaseRoom::OnActivate();
    // This class is not a BrannowView, so it subscribes to the button itself. The button is
    // optional, hence the null check, and KeepWhileShown ties the subscription to the time the
    // view is shown.
    if (gotItemButton) KeepWhileShown(gotItemButton->Clicked.Subscribe([this] { UpdateScreen(); }));
  }

  // The answer button has saved the lock's flag, which must be `logicFlag`.
  void Correct() override { UpdateScreen(); }

  void UpdateScreen() override {
    // While the flag is not clear the dials are up, whatever the item's state. After the right
    // answer the same test falls through to itemOnSprite, which is why Correct needs no more than
    // a redraw.
    const SpriteName& chosen =
        SetPicture({{!Clear(logicFlag), logicSprite}, {Got(itemType), itemOffSprite}}, itemOnSprite);
    SetShown(inputUI, chosen == logicSprite);
    SetShown(gotItemButton, chosen == itemOnSprite);
  }

  SpriteName logicSprite;
  SpriteName itemOnSprite;
  SpriteName itemOffSprite;
  LogicFlags logicFlag = LogicFlags::None;
  ItemTypes itemType = ItemTypes::None;
  SceneObject* inputUI = nullptr;
  ItemGotButton* gotItemButton = nullptr;
};

// A before and an after picture around one use.
class Brannow_UsedItemRoom_Manager : public BrannowView {
 protected:
  void Read(Settings& settings) override {
    settings.Required("itemType", itemType);
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("afterSprite", afterSprite);
    settings.Optional("usedItemButton", usedItemButton);
  }

  void OnActivate() override {
    Redraw(usedItemButton);
    UpdateScreen();
  }

  // Draws the picture and the use button, then hands the chosen name to Shown, so a derived view
  // can add its own parts without repeating the choice.
  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture({{Used(itemType), afterSprite}}, beforeSprite);
    ShowWith(usedItemButton, chosen, beforeSprite);
    Shown(chosen);
  }

  // Empty here because the plain view has nothing to add; it runs on each redraw, after the
  // picture is set.
  virtual void Shown(const SpriteName& /*chosen*/) {}

  ItemTypes itemType = ItemTypes::None;
  SpriteName beforeSprite;
  SpriteName afterSprite;
  ItemUsedButton* usedItemButton = nullptr;
};

// The same, and a way closer once the use is done.
class Brannow_ZoomAfterUsedItemRoom_Manager final : public Brannow_UsedItemRoom_Manager {
  void Read(Settings& settings) override {
    // Fills the inherited item, pictures and use button; without it they would keep their empty
    // defaults.
    Brannow_UsedItemRoom_Manager::Read(settings);
    settings.Optional("zoomButton", zoomButton);
  }

  // The way closer goes with afterSprite and the use button with beforeSprite, so the one gives
  // way to the other when the item is used.
  void Shown(const SpriteName& chosen) override { ShowWith(zoomButton, chosen, afterSprite); }

  SceneObject* zoomButton = nullptr;
};

// A book that a tap opens and the next shuts; it is shut whenever the view is shown.
class Brannow_OpenBookRoom_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Required("openButton", openButton);
  }

  void OnActivate() override {
    // The field outlives a visit, so it is reset before the drawing; otherwise a book left open
    // would still be open on return.
    isOpen = false;
    Listen(openButton, [this](EventButton& tapped) { Open(tapped); });
    UpdateScreen();
  }

  // Despite its name this also shuts the book: the first tap turns isOpen from false to true, the
  // second back to false.
  void Open(EventButton& tapped) {
    PlaySound(tapped);
    isOpen = !isOpen;
    UpdateScreen();
  }

  void UpdateScreen() override { SetPicture(isOpen ? openImage : closeImage); }

  SpriteName closeImage;
  SpriteName openImage;
  EventButton* openButton = nullptr;
  bool isOpen = false;
};

// A door that an item unlocks and a later tap opens; both lead through it.
class Brannow_OpenDoorWithItemRoom_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("item", item);
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("animeKeyImages", animeKeyImages);
    settings.Required("animeOpenImages", animeOpenImages);
    settings.Required("destinationRoom", destinationRoom);
    settings.Optional("openButton", openButton);
    settings.Required("usedButton", usedButton);
  }

  void OnActivate() override {
    Listen(openButton, [this](EventButton& tapped) { openDoor(tapped); });
    // The item is already used when this runs. The key frames lead straight through the door, so
    // the player sees afterImage and openButton only on a later visit.
    Listen(usedButton, [this] { animeOpening(animeKeyImages); });
    UpdateScreen();
  }

  void UpdateScreen() override {
    // The state comes from saved progress, not from a field, so the door stays unlocked between
    // visits. One of the two buttons shows at a time.
    const bool unlocked = Used(item);
    SetPicture(unlocked ? afterImage : beforeImage);
    SetShown(usedButton, !unlocked);
    SetShown(openButton, unlocked);
  }

  void openDoor(EventButton& tapped) {
    PlaySound(tapped);
    animeOpening(animeOpenImages);
  }

  // Shared by the unlocking and the later opening. It hides openButton itself and passes
  // usedButton on, so the same call serves whichever button was tapped.
  void animeOpening(const Frames& frames) {
    SetShown(openButton, false);
    PlayFramesThenMove(frames, usedButton, destinationRoom);
  }

  ItemTypes item = ItemTypes::None;
  SpriteName beforeImage;
  SpriteName afterImage;
  Frames animeKeyImages;
  Frames animeOpenImages;
  Room* destinationRoom = nullptr;
  EventButton* openButton = nullptr;
  ItemUsedButton* usedButton = nullptr;
};

}  // namespace

// Brannow_UsedItemRoom_Manager is listed both for its own use and beside the view derived from it,
// as registering one does not stand for the other. The last kind comes from kinds.h, where other
// views can derive from it.
void AddRoomKinds(ComponentTable& table) {
  table.Add<Brannow_GotItemRoom_Manager, Brannow_GotItemAfterUsedItem_Manager,
            Brannow_GotItemAfterLogicRoom_Manager, Brannow_UsedItemRoom_Manager,
            Brannow_ZoomAfterUsedItemRoom_Manager, Brannow_OpenBookRoom_Manager,
            Brannow_OpenDoorWithItemRoom_Manager, Brannow_UsedItemAndOpenRoom_Manager>();
}

}  // namespace brockwen::brannow
