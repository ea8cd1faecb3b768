// The farmhouse porch with its egg box, and the hen house with its run.

#include <array>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/blythmor/blythmor.h"
#include "rooms/logic_rooms.h"
#include "rooms/socket.h"
#include "rooms/use_rooms.h"

namespace brockwen::blythmor {
namespace {

// The farmhouse door, whose latch the egg box lifts once the eggs lie right; it opens on the back garden.
class Blythmor_03_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Optional("eventButton", eventButton);
    settings.Required("destRoom", destRoom);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(eventButton, &Blythmor_03_01_Manager::OpenHouseDoor);
  }

  void OpenHouseDoor(EventButton& tapped) { Animate(openImage, tapped); }

  void OnAnimeEnd() override { MoveTo(destRoom); }

  void UpdateScreen() override {
    SetPicture(closeImage);
    SetShown(eventButton, Clear(EggsSolved));
  }

  SpriteName closeImage;
  AnimeParam openImage;
  EventButton* eventButton = nullptr;
  Room* destRoom = nullptr;
};

// The egg box: three hollows, which want the eggs in the order in which the hens sit on their nests.
class Blythmor_03_03_open_Manager final : public BaseRoom {
 public:
  void TellAnswers(AnswerSheet& sheet) const override {
    if (Clear(EggsSolved)) return;
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (int slot = 0; slot < 3; ++slot) lock.Socket(*eggButtons[slot], SlotFlags[slot], Answer[slot]);
  }

 private:
  static constexpr std::array<LogicFlags, 3> SlotFlags{LeftSlot, CentreSlot, RightSlot};
  static constexpr std::array<ItemTypes, 3> Answer{SpeckledEgg, BlueEgg, WhiteEgg};
  // In the order of the pictures that each slot names for them.
  static constexpr std::array<ItemTypes, 3> Eggs{WhiteEgg, BlueEgg, SpeckledEgg};

  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("afterImage", afterImage);
    settings.Required("animeImages", animeImages);
    settings.Required("eggButtons", eggButtons);
    settings.Required("leftImage", leftImage);
    settings.Required("centerImage", centerImage);
    settings.Required("rightImage", rightImage);
    settings.Required("leftButtons", leftButtons);
    settings.Required("centerButtons", centerButtons);
    settings.Required("rightButtons", rightButtons);
    settings.Check(
        "eggButtons", [this] { return eggButtons.size() == SlotFlags.size(); }, "left, centre and right");
    settings.Check(
        "leftButtons", [this] { return leftButtons.size() == Eggs.size(); }, "a picture for each egg");
    settings.Check(
        "centerButtons", [this] { return centerButtons.size() == Eggs.size(); }, "a picture for each egg");
    settings.Check(
        "rightButtons", [this] { return rightButtons.size() == Eggs.size(); }, "a picture for each egg");
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(eggButtons[0], &Blythmor_03_03_open_Manager::TapEggL);
    AddClickHandler(eggButtons[1], &Blythmor_03_03_open_Manager::TapEggC);
    AddClickHandler(eggButtons[2], &Blythmor_03_03_open_Manager::TapEggR);
  }

  void TapEggL(EventButton& tapped) { tapEgg(LeftSlot, tapped); }
  void TapEggC(EventButton& tapped) { tapEgg(CentreSlot, tapped); }
  void TapEggR(EventButton& tapped) { tapEgg(RightSlot, tapped); }

  // What lies in the hollow comes back as the selected egg goes in, in one step that a full bar refuses.
  void tapEgg(LogicFlags slot, EventButton& tapped) {
    const bool changed = TapSocket(slot, Eggs);
    bool solved = true;
    for (int each = 0; each < 3; ++each) solved = solved and Holds(SlotFlags[each], Answer[each]);
    if (solved) {
      SoundManager::Play("correct");
      DataManager::Instance().SaveFlagStatus(EggsSolved, LogicStatus::Clear);
      Animate(animeImages);
      return;
    }
    if (changed) SoundManager::Play(tapped.ClickSound());
    UpdateScreen();
  }

  static void showEgg(LogicFlags slot, Image* image, const std::vector<SpriteName>& names) {
    const auto lying = std::ranges::find(Eggs, ItemInSocket(slot));
    SetShown(image, lying != Eggs.end());
    if (lying == Eggs.end()) return;
    image->picture = AssetManager::Instance().GetSprite(names[lying - Eggs.begin()]);
  }

  void UpdateScreen() override {
    const bool solved = Clear(EggsSolved);
    SetPicture(solved ? afterImage : defaultImage);
    for (EventButton* button : eggButtons) SetShown(button, not solved);
    if (solved) {
      for (Image* image : {leftImage, centerImage, rightImage}) SetShown(image, false);
      return;
    }
    showEgg(LeftSlot, leftImage, leftButtons);
    showEgg(CentreSlot, centerImage, centerButtons);
    showEgg(RightSlot, rightImage, rightButtons);
  }

  SpriteName defaultImage;
  SpriteName afterImage;
  AnimeParam animeImages;
  std::vector<EventButton*> eggButtons;
  Image* leftImage = nullptr;
  Image* centerImage = nullptr;
  Image* rightImage = nullptr;
  std::vector<SpriteName> leftButtons;
  std::vector<SpriteName> centerButtons;
  std::vector<SpriteName> rightButtons;
};

// The porch, where the hen-headed key unlocks the egg box.
class Blythmor_03_Manager final : public UseRoom {};

// The latch box on the hen run's gate. Its cross-bar comes out only while it has not been taken yet, and into
// a bar that has room; the fence hides the box's zoom once the cross-bar is taken.
class Blythmor_04_01_01_Manager final : public MoveAfterLogicRoom {
  void Correct() override {
    MoveAfterLogicRoom::Correct();
    if (not Got(SluiceBar)) ItemManager::Instance().AddItem(SluiceBar);
  }
};

// The nest box that is nailed shut; the crowbar prises its board off, and the white egg lies inside.
class Blythmor_04_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterOnImage", afterOnImage);
    settings.Required("afterOffImage", afterOffImage);
    settings.Required("eggZoomButton", eggZoomButton);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_04_02_Manager::UseItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void UpdateScreen() override {
    const bool open = Clear(BoardOff);
    SetPicture(open ? (Got(WhiteEgg) ? afterOffImage : afterOnImage) : beforeImage);
    SetShown(useParam.UseButton, not open);
    SetShown(eggZoomButton, open);
  }

  SpriteName beforeImage;
  SpriteName afterOnImage;
  SpriteName afterOffImage;
  SceneObject* eggZoomButton = nullptr;
  UseParam useParam;
};

// The hen house and its run, under the magpie's roof. The fence leads on for as long as it holds something.
class Blythmor_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeOnImage", beforeOnImage);
    settings.Required("beforeOffImage", beforeOffImage);
    settings.Required("afterOnImage", afterOnImage);
    settings.Required("afterOffImage", afterOffImage);
    settings.Required("afterBirdOnImage", afterBirdOnImage);
    settings.Required("afterBirdOffImage", afterBirdOffImage);
    settings.Required("getParam", getParam);
    settings.Required("fenceButton", fenceButton);
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Blythmor_04_Manager::GetItem);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const bool armTaken = Got(SluiceBar);
    const SpriteName& shown = SetPicture({{Got(Shears), afterBirdOffImage},
                                          {Used(Slingshot), afterBirdOnImage},
                                          {Clear(BoardOff) and armTaken, afterOffImage},
                                          {Clear(BoardOff), afterOnImage},
                                          {armTaken, beforeOffImage}},
                                         beforeOnImage);
    const bool birdDown = shown == afterBirdOnImage or shown == afterBirdOffImage;
    SetShown(getParam.GetButton, shown == afterBirdOnImage);
    SetShown(fenceButton, not birdDown or not Got(WhiteEgg) or not armTaken);
  }

  SpriteName beforeOnImage;
  SpriteName beforeOffImage;
  SpriteName afterOnImage;
  SpriteName afterOffImage;
  SpriteName afterBirdOnImage;
  SpriteName afterBirdOffImage;
  GetParam getParam;
  SceneObject* fenceButton = nullptr;
};

}  // namespace

void AddFrontGardenViews(ComponentTable& table) {
  table.Add<Blythmor_03_01_Manager, Blythmor_03_03_open_Manager, Blythmor_03_Manager,
            Blythmor_04_01_01_Manager, Blythmor_04_02_Manager, Blythmor_04_Manager>();
}

}  // namespace brockwen::blythmor
