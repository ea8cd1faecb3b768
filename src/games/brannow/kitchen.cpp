// The café's kitchen with its stove, griddle and padlocked cupboard, and the dresser wall with the drawer,
// the shelf behind the crest of three emblems, and the glass and the oil can on it.

#include <algorithm>
#include <array>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"
#include "games/brannow/brannow.h"
#include "games/brannow/view.h"
#include "rooms/answer_sheet.h"
#include "rooms/socket.h"

namespace brockwen::brannow {
namespace {

// The stove's firebox: a tap opens its door, the coal scoop lies inside, and once the scoop is out of the
// way the lit match lights the fire; the match still in its box strikes on the box's strip there and then.
// The door is shut again on every visit.
class Brannow_03_01_02_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("fireImage", fireImage);
    settings.Required("animeFireImages", animeFireImages);
    settings.Required("gotScoopButton", gotScoopButton);
    settings.Required("usedButton", usedButton);
    settings.Required("openButton", openButton);
    settings.Optional("strikeButton", strikeButton);
  }

  void OnActivate() override {
    // The door stays open for good once the scoop is out, as the walls draw it.
    isOpen = Got(Scoop);
    Redraw(gotScoopButton);
    Listen(usedButton, [this] { PlayFramesThenRedraw(animeFireImages, usedButton); });
    Listen(strikeButton, [this] { StrikeIntoCoals(); });
    // The match may be struck in the zoomed view while this view stands open.
    Listen(DataManager::Instance().Changed, [this] { ShowCoalButtons(); });
    Listen(openButton, [this](EventButton& tapped) { OpenDoor(tapped); });
    UpdateScreen();
  }

  void OpenDoor(EventButton& tapped) {
    PlaySound(tapped);
    isOpen = true;
    UpdateScreen();
  }

  // The match was taken from the bar by its button; it is struck and goes into the coals lit, as if it had
  // been struck in the zoomed view first.
  void StrikeIntoCoals() {
    ItemManager& bar = ItemManager::Instance();
    bar.AddItem(LitMatch);
    bar.RemoveItem(LitMatch);
    PlayFramesThenRedraw(animeFireImages, strikeButton);
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture(
        {{!isOpen, closeImage}, {Used(LitMatch), fireImage}, {Got(Scoop), openOffImage}}, openOnImage);
    ShowWith(gotScoopButton, chosen, openOnImage);
    shown = chosen;
    ShowCoalButtons();
    ShowWith(openButton, chosen, closeImage);
  }

  // The coals take the lit match, or the match still in its box when that is in the bar.
  void ShowCoalButtons() {
    const bool onCoals = shown == openOffImage;
    const bool boxed = strikeButton && ItemManager::Instance().HaveItem(Match);
    SetShown(usedButton, onCoals && !boxed);
    SetShown(strikeButton, onCoals && boxed);
  }

  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  SpriteName fireImage;
  Frames animeFireImages;
  ItemGotButton* gotScoopButton = nullptr;
  ItemUsedButton* usedButton = nullptr;
  ItemUsedButton* strikeButton = nullptr;
  EventButton* openButton = nullptr;
  SpriteName shown;
  bool isOpen = false;
};

// The griddle, hot once the fire burns: the batter goes on, and a hotcake comes off.
class Brannow_03_01_03_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterOnImage", afterOnImage);
    settings.Required("afterOffImage", afterOffImage);
    settings.Optional("usedButton", usedButton);
    settings.Required("animeImages", animeImages);
  }

  void OnActivate() override {
    Listen(usedButton, [this] { gotHotcake(); });
    UpdateScreen();
  }

  // The batter has left the bar, so the hotcake has its slot; it is there before the frames begin.
  void gotHotcake() {
    ItemManager::Instance().Exchange({Hotcake}, {Batter});
    PlayFramesThenRedraw(animeImages, usedButton);
  }

  void UpdateScreen() override {
    const SpriteName& chosen =
        SetPicture({{!Used(LitMatch), beforeImage}, {Got(Hotcake), afterOffImage}}, afterOnImage);
    ShowWith(usedButton, chosen, afterOnImage);
  }

  SpriteName beforeImage;
  SpriteName afterOnImage;
  SpriteName afterOffImage;
  ItemUsedButton* usedButton = nullptr;
  Frames animeImages;
};

// The cupboard by the stove: its padlock takes the little key, then a tap opens the door on the opener.
class Brannow_03_01_04_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("lockImage", lockImage);
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("openButton", openButton);
    settings.Required("gotButton", gotButton);
    settings.Required("usedButton", usedButton);
    settings.Required("animeImages", animeImages);
  }

  void OnActivate() override {
    isOpen = false;
    Redraw(gotButton);
    Listen(openButton, [this](EventButton& tapped) { OpenCover(tapped); });
    Listen(usedButton, [this] { PlayFramesThenRedraw(animeImages, usedButton); });
    UpdateScreen();
  }

  void OpenCover(EventButton& tapped) {
    PlaySound(tapped);
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool unlocked = Used(CupboardKey);
    const SpriteName& chosen =
        SetPicture({{!unlocked, lockImage}, {!isOpen, closeImage}, {Got(Opener), openOffImage}}, openOnImage);
    SetShown(openButton, unlocked && !isOpen);
    ShowWith(gotButton, chosen, openOnImage);
    SetShown(usedButton, !unlocked);
  }

  SpriteName lockImage;
  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  EventButton* openButton = nullptr;
  ItemGotButton* gotButton = nullptr;
  ItemUsedButton* usedButton = nullptr;
  Frames animeImages;
  bool isOpen = false;
};

// The dresser wall: the shelf's doors stand open once the crest is whole.
class Brannow_04_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
  }

  void UpdateScreen() override { SetPicture(Clear(CrestSolved) ? openImage : closeImage); }

  SpriteName closeImage;
  SpriteName openImage;
};

// The drawer and the shelf are shut when the player comes from the dresser, and stay open while they look
// closer at what is inside and come back.
bool ArrivesOpen() { return RoomManager::Instance().GetPreviousRoom() != "Room04_02"; }

class Brannow_04_02_03_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("openImage", openImage);
    settings.Required("closeImage", closeImage);
    settings.Required("openButton", openButton);
    settings.Required("afterButtons", afterButtons);
  }

  void OnActivate() override {
    isOpen = ArrivesOpen();
    Listen(openButton, [this](EventButton& tapped) { OpenDrawer(tapped); });
    UpdateScreen();
  }

  void OpenDrawer(EventButton& tapped) {
    PlaySound(tapped);
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen = isOpen ? openImage : closeImage;
    SetPicture(chosen);
    ShowWith(openButton, chosen, closeImage);
    ShowWith(afterButtons, chosen, openImage);
  }

  SpriteName openImage;
  SpriteName closeImage;
  EventButton* openButton = nullptr;
  SceneObject* afterButtons = nullptr;
  bool isOpen = false;
};

class Brannow_04_02_04_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("lockImage", lockImage);
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("openButton", openButton);
    settings.Required("openUI", openUI);
  }

  void OnActivate() override {
    isOpen = ArrivesOpen();
    Listen(openButton, [this](EventButton& tapped) { OpenShelf(tapped); });
    UpdateScreen();
  }

  void OpenShelf(EventButton& tapped) {
    PlaySound(tapped);
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture(
        {{!Clear(CrestSolved), lockImage}, {!isOpen, closeImage}, {Got(Glass), openOffImage}}, openOnImage);
    ShowWith(zoomButton, chosen, lockImage);
    ShowWith(openButton, chosen, closeImage);
    SetShown(openUI, chosen == openOnImage || chosen == openOffImage);
  }

  SpriteName lockImage;
  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  SceneObject* zoomButton = nullptr;
  EventButton* openButton = nullptr;
  SceneObject* openUI = nullptr;
  bool isOpen = false;
};

// The crest on the shelf's doors: behind a little cover, three sockets from top to bottom, which want the
// wheel, the mountain and the star.
class Brannow_04_02_04_01_Manager final : public BrannowView, public TellsAnswers {
 public:
  enum class EmblemPositions { Top = 0, Middle = 1, Bottom = 2 };

  void TellAnswers(AnswerSheet& sheet) const override {
    if (!isOpen || Clear(CrestSolved)) return;
    AnswerSheet::LockAnswer& crest = sheet.Lock();
    for (const Slot& slot : Slots()) crest.Socket(*slot.button, slot.flag, Belongs(slot));
  }

 private:
  static constexpr std::array<ItemTypes, 3> Crest{WheelEmblem, MountainEmblem, StarEmblem};
  static constexpr std::array<LogicFlags, 3> SlotFlags{TopSlot, MiddleSlot, BottomSlot};

  struct Slot {
    EventButton* button;
    LogicFlags flag;
    Image* image;
    const std::vector<SpriteName>* sprites;
  };

  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Required("openButton", openButton);
    settings.Required("lockUI", lockUI);
    settings.Required("topButton", buttons[0]);
    settings.Required("topImage", images[0]);
    settings.Required("topSprites", sprites[0]);
    settings.Required("middleButton", buttons[1]);
    settings.Required("middleImage", images[1]);
    settings.Required("middleSprites", sprites[1]);
    settings.Required("bottomButton", buttons[2]);
    settings.Required("bottomImage", images[2]);
    settings.Required("bottomSprites", sprites[2]);
    settings.Required("destinationRoom", destinationRoom);
    settings.Required("animeImages", animeImages);
    const char* keys[] = {"topSprites", "middleSprites", "bottomSprites"};
    for (size_t slot = 0; slot < sprites.size(); ++slot) {
      settings.Check(
          keys[slot], [this, slot] { return sprites[slot].size() == Crest.size(); },
          "a slot needs three pictures: the wheel, the mountain and the star lying in it");
    }
  }

  std::array<Slot, 3> Slots() const {
    std::array<Slot, 3> slots{};
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = {buttons[i], SlotFlags[i], images[i], &sprites[i]};
    return slots;
  }

  static ItemTypes Belongs(const Slot& slot) {
    return Crest[std::ranges::find(SlotFlags, slot.flag) - SlotFlags.begin()];
  }

  void OnActivate() override {
    isOpen = false;
    Listen(openButton, [this](EventButton& tapped) { openCover(tapped); });
    for (const Slot& slot : Slots()) {
      Listen(slot.button, [this, flag = slot.flag](EventButton&) { onEmblemClicked(flag); });
    }
    UpdateScreen();
  }

  void openCover(EventButton& tapped) {
    PlaySound(tapped);
    isOpen = true;
    UpdateScreen();
  }

  // What lies there goes back to the bar, and a selected emblem takes its place; with a full bar the emblem
  // stays where it is.
  void onEmblemClicked(LogicFlags flag) {
    const bool changed = TapSocket(flag, Crest);
    const std::array<Slot, 3> slots = Slots();
    if (std::ranges::all_of(slots,
                            [](const Slot& slot) { return ItemInSocket(slot.flag) == Belongs(slot); })) {
      SoundManager::Play("correct");
      DataManager::Instance().SaveFlagStatus(CrestSolved, LogicStatus::Clear);
      ShowEmblems();
      PlayFramesThenMove(animeImages, lockUI, destinationRoom);
    } else if (changed) {
      SoundManager::Play("switch");
      UpdateScreen();
    }
  }

  void UpdateScreen() override {
    SetPicture(isOpen ? openImage : closeImage);
    SetShown(openButton, !isOpen);
    SetShown(lockUI, isOpen);
    ShowEmblems();
  }

  void ShowEmblems() {
    for (const Slot& slot : Slots()) {
      const auto at = std::ranges::find(Crest, ItemInSocket(slot.flag));
      SetShown(slot.image, at != Crest.end());
      if (at != Crest.end()) {
        slot.image->picture = AssetManager::Instance().GetSprite((*slot.sprites)[at - Crest.begin()]);
      }
    }
  }

  SpriteName closeImage;
  SpriteName openImage;
  EventButton* openButton = nullptr;
  SceneObject* lockUI = nullptr;
  std::array<EventButton*, 3> buttons{};
  std::array<Image*, 3> images{};
  std::array<std::vector<SpriteName>, 3> sprites{};
  Room* destinationRoom = nullptr;
  Frames animeImages;
  bool isOpen = false;
};

// The glass on the shelf, and behind a tin cover with its own dials, the oil can.
class Brannow_04_02_04_02_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openOnImage", openOnImage);
    settings.Required("openOffImage", openOffImage);
    settings.Required("glassImage", glassImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("glassButton", glassButton);
    settings.Required("canButton", canButton);
  }

  void OnActivate() override {
    Redraw(glassButton);
    Redraw(canButton);
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen =
        SetPicture({{!Clear(TinSolved), closeImage}, {Got(OilCan), openOffImage}}, openOnImage);
    const bool glassThere = !Got(Glass);
    SetShown(glassImage, glassThere);
    SetShown(glassButton, glassThere);
    ShowWith(canButton, chosen, openOnImage);
    ShowWith(zoomButton, chosen, closeImage);
  }

  SpriteName closeImage;
  SpriteName openOnImage;
  SpriteName openOffImage;
  SceneObject* glassImage = nullptr;
  SceneObject* zoomButton = nullptr;
  ItemGotButton* glassButton = nullptr;
  ItemGotButton* canButton = nullptr;
};

}  // namespace

void AddKitchenViews(ComponentTable& table) {
  table.Add<Brannow_03_01_02_Manager, Brannow_03_01_03_Manager, Brannow_03_01_04_Manager, Brannow_04_Manager,
            Brannow_04_02_03_Manager, Brannow_04_02_04_Manager, Brannow_04_02_04_01_Manager,
            Brannow_04_02_04_02_Manager>();
}

}  // namespace brockwen::brannow
