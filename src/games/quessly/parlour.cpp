// The parlour: the bookshelf and its picture slot, the sewing box with three slots, and the garden door.

#include <array>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/routine.h"
#include "games/quessly/quessly.h"
#include "rooms/get_rooms.h"
#include "rooms/move_rooms.h"
#include "rooms/socket.h"

namespace brockwen::quessly {
namespace {

DataManager& Data() { return DataManager::Instance(); }

// Tells a panel from whatever else may be selected. None is no panel either, so the two slot rooms
// treat an empty hand and an unrelated item alike.
bool IsPanel(ItemTypes item) { return item == GrapePanel || item == PumpkinPanel || item == MarronPanel; }

// The garden door, unlocked with the brass key.
class Quessly_03_02_Manager final : public DoorAfterUseRoom {};

// The parlour: the pumpkin panel on the mantel, and the sewing box that opens for the doll on the left.
class Quessly_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgPanel", imgPanel);
    settings.Required("imgBox", imgBox);
  }

  void UpdateScreen() override {
    SetShown(imgPanel, not Got(PumpkinPanel));
    SetShown(imgBox, Holds(DollPlace, DollLeft));
  }

  SceneObject* imgPanel = nullptr;
  SceneObject* imgBox = nullptr;
};

// The bookshelf: a row of books to move aside, which go back at each visit.
class Quessly_04_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgBooks", imgBooks);
    settings.Required("zoomButton", zoomButton);
    settings.Required("tapBookButton", tapBookButton);
  }

  void OnActivate() override {
    // Held only in the room and not in the saved data. Clearing it after UpdateScreen would draw
    // the row as still moved from the visit before.
    removeBook = false;
    UpdateScreen();
    AddClickHandler(tapBookButton, &Quessly_04_01_Manager::TapBook);
  }

  void TapBook(EventButton&) {
    removeBook = true;
    SoundManager::Play("item");
    UpdateScreen();
  }

  void UpdateScreen() override {
    // imgBooks shows the row after it is moved, so it appears with the zoom button, just as the
    // button over the books goes.
    SetShown(imgBooks, removeBook);
    SetShown(zoomButton, removeBook);
    SetShown(tapBookButton, !removeBook);
  }

  SceneObject* imgBooks = nullptr;
  SceneObject* zoomButton = nullptr;
  EventButton* tapBookButton = nullptr;
  bool removeBook = false;
};

// The hollow book that hides the grape panel.
class Quessly_04_01_01_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("imgPanel", imgPanel);
    settings.Required("imgBook", imgBook);
    settings.Required("openBookButton", openBookButton);
  }

  void OnActivate() override {
    // Cleared before GetRoom::OnActivate, so that whatever the base draws already finds the book
    // shut.
    bookOpen = false;
    GetRoom::OnActivate();
    // The open cover and the shut one share a handler that flips bookOpen. UpdateScreen shows one
    // of them at a time, so a tap on either turns the book to its other state.
    AddClickHandler(imgBook, &Quessly_04_01_01_Manager::OpenBook);
    AddClickHandler(openBookButton, &Quessly_04_01_01_Manager::OpenBook);
  }

  void OpenBook(EventButton&) {
    bookOpen = !bookOpen;
    SoundManager::Play("item");
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool panelThere = not Got(GrapePanel);
    SetShown(imgPanel, panelThere);
    // The shut cover lies over the panel, which can be taken only from the open book.
    SetShown(getParam.GetButton, panelThere && bookOpen);
    SetShown(imgBook, bookOpen);
    SetShown(openBookButton, !bookOpen);
  }

  SceneObject* imgPanel = nullptr;
  EventButton* imgBook = nullptr;
  EventButton* openBookButton = nullptr;
  bool bookOpen = false;
};

// The picture slot in the bookshelf, bolted shut at first. A panel slid in lights up its picture, and the
// dresser's door with the same carving springs open.
class Quessly_04_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("boltOnImage", boltOnImage);
    settings.Required("emptyImage", emptyImage);
    settings.Required("grapeImage", grapeImage);
    settings.Required("marronImage", marronImage);
    settings.Required("pumpkinImage", pumpkinImage);
    settings.Required("grapeOnAnimeImages", grapeOnAnimeImages);
    settings.Required("grapeOffAnimeImages", grapeOffAnimeImages);
    settings.Required("marronAnimeImages", marronAnimeImages);
    settings.Required("pumpkinAnimeImages", pumpkinAnimeImages);
    settings.Required("usedDriverParam", usedDriverParam);
    settings.Required("panelButton", panelButton);
    settings.RequireFields("usedDriverParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(usedDriverParam.UseButton, &Quessly_04_01_02_Manager::UseDriver);
    AddClickHandler(panelButton, &Quessly_04_01_02_Manager::SetPanelOnBookShelf);
  }

  void UseDriver(EventButton& tapped) { ClickUseButton(usedDriverParam, tapped); }

  const SpriteName& getPanelImage() const {
    if (Holds(ShelfSlot, GrapePanel)) return grapeImage;
    if (Holds(ShelfSlot, PumpkinPanel)) return pumpkinImage;
    if (Holds(ShelfSlot, MarronPanel)) return marronImage;
    return emptyImage;
  }

  // Picks the animation of the dresser door that belongs to a panel; the grape door has two, since
  // its acorn may be gone already. Null stands for no panel as well as for an empty list, so
  // callers test the pointer alone and can count on a first frame.
  const std::vector<SpriteName>* Frames(ItemTypes panel) const {
    const std::vector<SpriteName>* frames = nullptr;
    if (panel == GrapePanel) frames = Got(BrownAcorn) ? &grapeOffAnimeImages : &grapeOnAnimeImages;
    if (panel == PumpkinPanel) frames = &pumpkinAnimeImages;
    if (panel == MarronPanel) frames = &marronAnimeImages;
    return frames && !frames->empty() ? frames : nullptr;
  }

  // The panel in the slot comes back as the selected one goes in, in one step that a full bar refuses.
  void SetPanelOnBookShelf(EventButton&) {
    // Read before the flag is overwritten below, because the closing animation belongs to the
    // panel that comes out.
    const ItemTypes held = ItemInSocket(ShelfSlot);
    const std::vector<SpriteName>* closing = Frames(held);
    const ItemTypes coming = closing ? held : ItemTypes::None;
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    // A selected item that is no panel counts as nothing selected: the tap then just takes out
    // what the slot holds.
    const std::vector<SpriteName>* opening = IsPanel(selected) ? Frames(selected) : nullptr;
    const ItemTypes leaving = opening ? selected : ItemTypes::None;
    if (!ItemManager::Instance().Exchange({coming}, {leaving})) return;
    // The flag carries the item number of the panel in the slot. With grape in the slot and
    // pumpkin selected, grape goes to the bar and the flag passes straight from grape to pumpkin;
    // with nothing selected it goes back to None.
    if (leaving != ItemTypes::None) {
      Data().SaveFlagStatus(ShelfSlot, LogicStatus{static_cast<int>(leaving)});
    } else if (coming != ItemTypes::None) {
      Data().SaveFlagStatus(ShelfSlot, LogicStatus::None);
    }
    if (coming != ItemTypes::None || leaving != ItemTypes::None) SoundManager::Play("switch");
    StartRoutine(animeOpenPicture(closing, opening));
  }

  // Only the pictures depend on this routine: the bar and ShelfSlot are settled before it starts.
  // Both pointers lead to lists held by the room, which have to stay in place across the waits.
  Routine animeOpenPicture(const std::vector<SpriteName>* closing, const std::vector<SpriteName>* opening) {
    // Hidden for the whole run, so that a second tap cannot start another one over it;
    // UpdateScreen at the end brings the button back.
    SetShown(panelButton, false);
    // ShelfSlot already has its new value, so this is the slot as it now stands, with the new
    // panel or empty.
    SetPicture(getPanelImage());
    co_await GameSeconds(FrameSeconds);
    if (closing) {
      for (auto frame = closing->rbegin(); frame != closing->rend(); ++frame) {
        SetPicture(*frame);
        co_await GameSeconds(FrameSeconds);
      }
    }
    if (opening) {
      // A closing run has just ended on its own first frame, so the opening list then starts from
      // its second. With three frames in each list the order is 2, 1, 0 of the closing and 1, 2 of
      // the opening; with the slot's picture before them that is six waits, 3 seconds. Frames
      // returns no empty list, so begin() + 1 is at most end().
      for (auto frame = opening->begin() + (closing ? 1 : 0); frame < opening->end(); ++frame) {
        SetPicture(*frame);
        co_await GameSeconds(FrameSeconds);
      }
    }
    UpdateScreen();
  }

  void UpdateScreen() override {
    // The bolt's picture takes precedence over anything in the slot, and the buttons follow the
    // picture: the driver's while the bolt is on, the panels' afterwards. boltOnImage therefore
    // has to differ from the four slot pictures.
    const SpriteName& shown = SetPicture({{not Clear(BoltOff), boltOnImage}}, getPanelImage());
    SetShown(usedDriverParam.UseButton, shown == boltOnImage);
    SetShown(panelButton, shown != boltOnImage);
  }

  static constexpr float FrameSeconds = 0.5f;
  SpriteName boltOnImage;
  SpriteName emptyImage;
  SpriteName grapeImage;
  SpriteName marronImage;
  SpriteName pumpkinImage;
  std::vector<SpriteName> grapeOnAnimeImages;
  std::vector<SpriteName> grapeOffAnimeImages;
  std::vector<SpriteName> marronAnimeImages;
  std::vector<SpriteName> pumpkinAnimeImages;
  UseParam usedDriverParam;
  EventButton* panelButton = nullptr;
};

// The mantel with the pumpkin panel, and the sewing box below it.
class Quessly_04_02_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("imgPanel", imgPanel);
    settings.Required("imgBox", imgBox);
    settings.Required("zoomButton", zoomButton);
  }

  // Sets the get button itself, as the base's version is not called. The panel and the box are
  // independent: the box needs the doll on the left in the kitchen, whether or not the panel has
  // been taken.
  void UpdateScreen() override {
    const bool panelThere = not Got(PumpkinPanel);
    SetShown(imgPanel, panelThere);
    SetShown(getParam.GetButton, panelThere);
    const bool boxOpen = Holds(DollPlace, DollLeft);
    SetShown(imgBox, boxOpen);
    SetShown(zoomButton, boxOpen);
  }

  SceneObject* imgPanel = nullptr;
  SceneObject* imgBox = nullptr;
  SceneObject* zoomButton = nullptr;
};

// Three slots under a felt cover: grape, pumpkin and marron from left to right, as the harvest runs.
class Quessly_04_02_01_Manager final : public BaseRoom {
 public:
  // SetPanel uses the values as indices into SlotFlags, so they have to keep the order of the
  // slots there.
  enum class PanelPositionTypes { Left = 0, Center = 1, Right = 2 };

  void TellAnswers(AnswerSheet& sheet) const override {
    if (!Ready() || Clear(SlotsSolved)) return;
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (int slot = 0; slot < 3; ++slot) lock.Socket(*panelButtons[slot], SlotFlags[slot], Answer[slot]);
  }

 private:
  static constexpr std::array<LogicFlags, 3> SlotFlags{LeftSlot, CentreSlot, RightSlot};
  static constexpr std::array<ItemTypes, 3> Answer{GrapePanel, PumpkinPanel, MarronPanel};

  // The slots keep their panels once solved, so they wait until every panel has opened its door.
  static bool Ready() {
    // The acorn stands for the grape door, since its get button is offered only while the grape
    // panel is in the bookshelf. The other two doors have flags of their own.
    return Got(BrownAcorn) and Clear(PumpkinDoorSolved) and Clear(MarronDoorSolved) and Clear(CoverCut);
  }

  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("logicImage", logicImage);
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("pumpkinSprite", pumpkinSprite);
    settings.Required("grapeSprite", grapeSprite);
    settings.Required("marronSprite", marronSprite);
    settings.Required("leftImage", leftImage);
    settings.Required("centerImage", centerImage);
    settings.Required("rightImage", rightImage);
    settings.Required("panelButtons", panelButtons);
    settings.Required("useKnifeParam", useKnifeParam);
    settings.Required("getKeyParam", getKeyParam);
    settings.Required("animeParam", animeParam);
    settings.RequireFields("useKnifeParam", {"UseButton"});
    settings.RequireFields("getKeyParam", {"GetButton"});
    settings.Check(
        "panelButtons", [this] { return panelButtons.size() == SlotFlags.size(); }, "left, centre and right");
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useKnifeParam.UseButton, &Quessly_04_02_01_Manager::UseItem);
    AddClickHandler(getKeyParam.GetButton, &Quessly_04_02_01_Manager::GetKey);
    AddClickHandler(panelButtons[0], &Quessly_04_02_01_Manager::SetPanelL);
    AddClickHandler(panelButtons[1], &Quessly_04_02_01_Manager::SetPanelC);
    AddClickHandler(panelButtons[2], &Quessly_04_02_01_Manager::SetPanelR);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useKnifeParam, tapped); }
  void GetKey(EventButton& tapped) { ClickGetButton(getKeyParam, tapped); }
  void SetPanelL(EventButton&) { SetPanel(PanelPositionTypes::Left); }
  void SetPanelC(EventButton&) { SetPanel(PanelPositionTypes::Center); }
  void SetPanelR(EventButton&) { SetPanel(PanelPositionTypes::Right); }

  // Only reads the selection and changes nothing, whatever the name suggests.
  static ItemTypes setSelectedPanel() {
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    return IsPanel(selected) ? selected : ItemTypes::None;
  }

  // The panel in the slot comes back as the selected one goes in, in one step that a full bar refuses.
  void SetPanel(PanelPositionTypes position) {
    const LogicFlags flag = SlotFlags[static_cast<int>(position)];
    const ItemTypes held = ItemInSocket(flag);
    const ItemTypes returned = IsPanel(held) ? held : ItemTypes::None;
    const ItemTypes taken = setSelectedPanel();
    // Covers an empty slot tapped with no panel selected, where both are None: there is no
    // exchange, no sound and no save.
    if (returned == taken) return;
    if (!ItemManager::Instance().Exchange({returned}, {taken})) return;
    Data().SaveFlagStatus(
        flag, taken == ItemTypes::None ? LogicStatus::None : LogicStatus{static_cast<int>(taken)});
    // Checked after the save, because the flags have to include the panel just put in. All three
    // must match: pumpkin, grape, marron from left to right fills the slots but is wrong, and
    // sounds the same switch as an unfinished row.
    bool solved = true;
    for (int slot = 0; slot < 3; ++slot) solved = solved && Holds(SlotFlags[slot], Answer[slot]);
    if (solved) {
      SoundManager::Play("correct");
      // Saved before the animation starts, so the solution does not depend on its end. This path
      // returns without a redraw of its own and leaves the screen to Animate.
      Data().SaveFlagStatus(SlotsSolved, LogicStatus::Clear);
      Animate(animeParam);
      return;
    }
    SoundManager::Play("switch");
    UpdateScreen();
  }

  // Shows an image but does not hide one: for an empty slot it returns with the image as it was,
  // so UpdateScreen has to hide all three first.
  void showPanel(Image* image, LogicFlags flag) const {
    const SpriteName* sprite = nullptr;
    if (Holds(flag, GrapePanel)) sprite = &grapeSprite;
    if (Holds(flag, PumpkinPanel)) sprite = &pumpkinSprite;
    if (Holds(flag, MarronPanel)) sprite = &marronSprite;
    if (!sprite) return;
    image->picture = AssetManager::Instance().GetSprite(*sprite);
    SetShown(image, true);
  }

  void UpdateScreen() override {
    // Listed from the last stage back to the first, because the earlier conditions still hold
    // later: with the key taken, the slots are still solved and the cover still cut.
    const SpriteName& shown = SetPicture({{Clear(SlotsSolved) and Got(SlotsKey), itemOffImage},
                                          {Clear(SlotsSolved), itemOnImage},
                                          {Clear(CoverCut), logicImage}},
                                         defaultImage);
    SetShown(useKnifeParam.UseButton, shown == defaultImage);
    SetShown(getKeyParam.GetButton, shown == itemOnImage);
    SetShown(leftImage, false);
    SetShown(centerImage, false);
    SetShown(rightImage, false);
    // The cover can be cut before the three doors have been opened. The slots are then seen, but
    // without the buttons that would let a panel in.
    const bool live = shown == logicImage && Ready();
    for (EventButton* button : panelButtons) SetShown(button, live);
    // In the solved pictures the three slot images stay hidden, though the flags still hold their
    // panels.
    if (shown != logicImage) return;
    showPanel(leftImage, LeftSlot);
    showPanel(centerImage, CentreSlot);
    showPanel(rightImage, RightSlot);
  }

  SpriteName defaultImage;
  SpriteName logicImage;
  SpriteName itemOnImage;
  SpriteName itemOffImage;
  SpriteName pumpkinSprite;
  SpriteName grapeSprite;
  SpriteName marronSprite;
  Image* leftImage = nullptr;
  Image* centerImage = nullptr;
  Image* rightImage = nullptr;
  std::vector<EventButton*> panelButtons;
  UseParam useKnifeParam;
  GetParam getKeyParam;
  AnimeParam animeParam;
};

}  // namespace

// These rooms are local to the file too, so a new parlour room has to be listed here to reach the
// table.
void AddParlourViews(ComponentTable& table) {
  table.Add<Quessly_03_02_Manager, Quessly_04_Manager, Quessly_04_01_Manager, Quessly_04_01_01_Manager,
            Quessly_04_01_02_Manager, Quessly_04_02_Manager, Quessly_04_02_01_Manager>();
}

}  // namespace brockwen::quessly
