// The kitchen: the apple crate and its press, the dresser with three carved doors, and the doll's shelf.

#include <array>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/quessly/quessly.h"
#include "rooms/get_rooms.h"

namespace brockwen::quessly {
namespace {

DataManager& Data() { return DataManager::Instance(); }

// The kitchen wall, with the padlocked apple crate.
class Quessly_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override { settings.Required("imgLock", imgLock); }

  void UpdateScreen() override { SetShown(imgLock, not Used(CrateKey)); }

  SceneObject* imgLock = nullptr;
};

// The crate up close: its padlock, or its open lid.
class Quessly_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("lockImage", lockImage);
    settings.Required("lockButton", lockButton);
    settings.Required("openButton", openButton);
  }

  void UpdateScreen() override {
    const bool open = Used(CrateKey);
    SetShown(lockImage, !open);
    SetShown(lockButton, !open);
    SetShown(openButton, open);
  }

  SceneObject* lockImage = nullptr;
  SceneObject* lockButton = nullptr;
  SceneObject* openButton = nullptr;
};

// Inside the crate: the green acorn, the cider press and the match tin it opens.
class Quessly_01_02_open_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("imgAcorn", imgAcorn);
    settings.Required("imgApple", imgApple);
    settings.Required("imgBox", imgBox);
  }

  // GetRoom::UpdateScreen is not called, so the get button is set here, together with the acorn's
  // picture. The tin follows ApplesSolved, which the press room saves in pushApple.
  void UpdateScreen() override {
    const bool acornThere = not Got(GreenAcorn);
    SetShown(imgAcorn, acornThere);
    SetShown(getParam.GetButton, acornThere);
    SetShown(imgApple, Used(Apple));
    SetShown(imgBox, Clear(ApplesSolved));
  }

  SceneObject* imgAcorn = nullptr;
  SceneObject* imgApple = nullptr;
  SceneObject* imgBox = nullptr;
};

// The press: four apples pushed down in the order that the stencil on the crate shows.
class Quessly_01_02_02_Manager final : public BaseRoom {
  // One saved flag per apple, Clear while it is down and None while it is up. The position is the
  // apple's place from the left, the same index that imgButtons and appleButtons use.
  static constexpr std::array<LogicFlags, 4> AppleFlags{LogicFlags::LogicFlag014, LogicFlags::LogicFlag015,
                                                        LogicFlags::LogicFlag016, LogicFlags::LogicFlag017};
  // Apples by their place from the left, counted from 0.
  static constexpr std::array<int, 4> PushOrder{1, 3, 0, 2};

 public:
  // Before the apple is in, the buttons are hidden, and after the solution there is nothing left
  // to press. Otherwise the presses are the second apple from the left, the fourth, the first and
  // the third.
  void TellAnswers(AnswerSheet& sheet) const override {
    if (not Used(Apple) or Clear(ApplesSolved)) return;
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (const int apple : PushOrder) lock.Press(*appleButtons[apple]);
  }

 private:
  void Read(Settings& settings) override {
    settings.Required("imgNoApple", imgNoApple);
    settings.Required("imgButtons", imgButtons);
    settings.Required("appleButtons", appleButtons);
    settings.Required("imgBox", imgBox);
    settings.Required("usedAppleParam", usedAppleParam);
    settings.Required("zoomButton", zoomButton);
    settings.RequireFields("usedAppleParam", {"UseButton"});
    // The loops index both lists from 0 to 3, so a shorter list would be read past its end.
    settings.Check(
        "imgButtons", [this] { return imgButtons.size() == AppleFlags.size(); }, "one for each apple");
    settings.Check(
        "appleButtons", [this] { return appleButtons.size() == AppleFlags.size(); }, "one for each apple");
  }

  void OnActivate() override {
    // index lives in the room and the flags in the saved data, so both go back together: a
    // leftover flag would draw an apple as pushed that index has not counted. ApplesSolved is left
    // alone, so a solved press stays solved.
    index = 0;
    for (const LogicFlags flag : AppleFlags) Data().SaveFlagStatus(flag, LogicStatus::None);
    UpdateScreen();
    for (int apple = 0; apple < 4; ++apple) {
      AddClickHandler(appleButtons[apple], [this, apple](EventButton&) { PushApple(apple); });
    }
    AddClickHandler(usedAppleParam.UseButton, &Quessly_01_02_02_Manager::UseApple);
  }

  void UseApple(EventButton& tapped) { ClickUseButton(usedAppleParam, tapped); }

  void PushApple(int apple) {
    // Advances only for the apple whose turn it is, and before pushApple, which tests index when
    // the last apple goes down. Taps on 1, 3, 0, 2 bring it to 4; with 0, 1, 3, 2 the first and
    // last taps don't count and it stops at 2. The bound is needed because index can be 4 with an
    // apple up again, as after 1, 1, 3, 0, 2, and PushOrder has no entry 4.
    if (index < 4 && PushOrder[index] == apple) ++index;
    pushApple(AppleFlags[apple]);
  }

  static bool AllPushed() {
    for (const LogicFlags flag : AppleFlags) {
      if (!Data().IsClearFlag(flag)) return false;
    }
    return true;
  }

  // A tap toggles the apple, so a pushed one can be raised again. The order is judged only by the
  // tap that leaves all four down; until then each tap sounds the same and gives no hint of a
  // mistake.
  void pushApple(LogicFlags flag) {
    const bool out = Data().GetFlagStatus(flag) == LogicStatus::None;
    Data().SaveFlagStatus(flag, out ? LogicStatus::Clear : LogicStatus::None);
    if (!AllPushed()) {
      SoundManager::Play("switch");
    } else if (index == 4) {
      SoundManager::Play("correct");
      Data().SaveFlagStatus(ApplesSolved, LogicStatus::Clear);
    } else {
      SoundManager::Play("incorrect");
      // Goes back together with the flags; were index kept, the next attempt would begin part of
      // the way through PushOrder.
      index = 0;
      for (const LogicFlags each : AppleFlags) Data().SaveFlagStatus(each, LogicStatus::None);
    }
    UpdateScreen();
  }

  void UpdateScreen() override {
    const bool appleIn = Used(Apple);
    const bool solved = Clear(ApplesSolved);
    SetShown(usedAppleParam.UseButton, !appleIn);
    SetShown(imgNoApple, !appleIn);
    SetShown(imgBox, solved);
    SetShown(zoomButton, solved);
    for (int apple = 0; apple < 4; ++apple) {
      const bool live = appleIn && !solved;
      SetShown(appleButtons[apple], live);
      // Until the fourth apple is in, the three that stand there wait unpressed beside its empty cup.
      const bool pushed = live ? Data().IsClearFlag(AppleFlags[apple]) : solved && apple >= 2;
      // While the puzzle is live the flags decide. Once it is solved they are not read, since
      // OnActivate clears them at the next visit; the pictures for places 2 and 3 are shown
      // instead.
      SetShown(imgButtons[apple], pushed);
    }
  }

  SceneObject* imgNoApple = nullptr;
  std::vector<SceneObject*> imgButtons;
  std::vector<EventButton*> appleButtons;
  SceneObject* imgBox = nullptr;
  UseParam usedAppleParam;
  SceneObject* zoomButton = nullptr;
  // How many entries of PushOrder have been matched so far, from 0 to 4.
  int index = 0;
};

// The dresser: its three carved doors follow the panel in the bookshelf, and the doll stands on its shelf.
class Quessly_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("grapeOnImage", grapeOnImage);
    settings.Required("grapeOffImage", grapeOffImage);
    settings.Required("marronImage", marronImage);
    settings.Required("pumpkinImage", pumpkinImage);
    settings.Optional("rightImage", rightImage);
    settings.Optional("leftImage", leftImage);
  }

  // ShelfSlot names one panel at a time and is written by the bookshelf room in the parlour, so at
  // most one door stands open. The grape door needs two pictures, one with the brown acorn and one
  // after it has been taken.
  void UpdateScreen() override {
    SetShown(grapeOnImage, Holds(ShelfSlot, GrapePanel) and not Got(BrownAcorn));
    SetShown(grapeOffImage, Holds(ShelfSlot, GrapePanel) and Got(BrownAcorn));
    SetShown(marronImage, Holds(ShelfSlot, MarronPanel));
    SetShown(pumpkinImage, Holds(ShelfSlot, PumpkinPanel));
    SetShown(leftImage, Holds(DollPlace, DollLeft));
    SetShown(rightImage, Holds(DollPlace, DollRight));
  }

  SceneObject* grapeOnImage = nullptr;
  SceneObject* grapeOffImage = nullptr;
  SceneObject* marronImage = nullptr;
  SceneObject* pumpkinImage = nullptr;
  SceneObject* rightImage = nullptr;
  SceneObject* leftImage = nullptr;
};

// A carved door that stands open while the bookshelf holds its panel.
class Quessly_02_01_01_Manager : public BaseRoom {
 protected:
  virtual ItemTypes Panel() const { return MarronPanel; }

 private:
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("openImage", openImage);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Holds(ShelfSlot, Panel()), openImage}}, defaultImage);
    // Follows the picture that SetPicture chose, so the button agrees with what is seen. This
    // relies on openImage and defaultImage being different sprites.
    SetShown(zoomButton, shown == openImage);
  }

  SpriteName defaultImage;
  SpriteName openImage;
  SceneObject* zoomButton = nullptr;
};

// The same door for the pumpkin panel. Settings and drawing are inherited, and the base's
// UpdateScreen asks Panel() which item opens the door, so nothing else has to be overridden.
class Quessly_02_01_03_Manager final : public Quessly_02_01_01_Manager {
  ItemTypes Panel() const override { return PumpkinPanel; }
};

// The grape door, with the brown acorn inside.
class Quessly_02_01_02_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("defaultImage", defaultImage);
    settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName"});
  }

  void UpdateScreen() override {
    // The emptied cupboard is listed first because the second condition is true then as well and
    // would show the acorn again. Without the grape panel in the slot the door is shut, even after
    // the acorn was taken.
    const SpriteName& shown =
        SetPicture({{Holds(ShelfSlot, GrapePanel) and Done(getParam), getParam.AfterSpriteName},
                    {Holds(ShelfSlot, GrapePanel), getParam.BeforeSpriteName}},
                   defaultImage);
    SetShown(getParam.GetButton, shown == getParam.BeforeSpriteName);
  }

  SpriteName defaultImage;
};

// The doll's shelf: she stands on the left or on the right.
class Quessly_02_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("rightImage", rightImage);
    settings.Required("leftImage", leftImage);
    settings.Required("getLeftParam", getLeftParam);
    settings.Required("getRightParam", getRightParam);
    settings.Required("useLeftParam", useLeftParam);
    settings.Required("useRightParam", useRightParam);
    settings.Required("zoomButton", zoomButton);
    settings.RequireFields("getLeftParam", {"GetButton"});
    settings.RequireFields("getRightParam", {"GetButton"});
    settings.RequireFields("useLeftParam", {"UseButton"});
    settings.RequireFields("useRightParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useLeftParam.UseButton, &Quessly_02_02_Manager::UseLeft);
    AddClickHandler(useRightParam.UseButton, &Quessly_02_02_Manager::UseRight);
    AddClickHandler(getLeftParam.GetButton, &Quessly_02_02_Manager::GetLeft);
    AddClickHandler(getRightParam.GetButton, &Quessly_02_02_Manager::GetRight);
  }

  void UseLeft(EventButton& tapped) { UseDoll(DollLeft, useLeftParam, tapped); }
  void UseRight(EventButton& tapped) { UseDoll(DollRight, useRightParam, tapped); }

  void UseDoll(int position, const UseParam& param, EventButton& tapped) {
    // With anything but the doll selected, the tap passes without a sound or a change. Otherwise
    // she leaves the bar and DollPlace takes her side before the animation starts, so she is
    // recorded in one place.
    if (ItemManager::Instance().GetSelectedItem() != param.ItemType) return;
    SoundManager::Play(tapped.ClickSound());
    ItemManager::Instance().RemoveItem(param.ItemType);
    Data().SaveFlagStatus(DollPlace, LogicStatus{position});
    Animate(param.AnimeParams);
  }

  // The doll comes back into the bar only when it has room.
  void GetLeft(EventButton& tapped) { GetDoll(getLeftParam, tapped); }
  void GetRight(EventButton& tapped) { GetDoll(getRightParam, tapped); }

  void GetDoll(const GetParam& param, EventButton& tapped) {
    // Exchange goes first: if it refuses, DollPlace still names her side and she stays on the
    // shelf. Clearing the flag earlier would lose her from both places.
    if (!ItemManager::Instance().Exchange({param.ItemType})) return;
    Data().SaveFlagStatus(DollPlace, LogicStatus::None);
    SoundManager::Play(tapped.ClickSound());
    Animate(param.AnimeParams);
  }

  void UpdateScreen() override {
    // The empty shelf offers both use buttons, and a standing doll offers the get button of her
    // own side. The zoom button goes with the right side; the left has its effect in the parlour,
    // where DollLeft brings out the sewing box.
    const SpriteName& shown = SetPicture(
        {{Holds(DollPlace, DollRight), rightImage}, {Holds(DollPlace, DollLeft), leftImage}}, defaultImage);
    SetShown(useLeftParam.UseButton, shown == defaultImage);
    SetShown(useRightParam.UseButton, shown == defaultImage);
    SetShown(getLeftParam.GetButton, shown == leftImage);
    SetShown(getRightParam.GetButton, shown == rightImage);
    SetShown(zoomButton, shown == rightImage);
  }

  SpriteName defaultImage;
  SpriteName rightImage;
  SpriteName leftImage;
  GetParam getLeftParam;
  GetParam getRightParam;
  UseParam useLeftParam;
  UseParam useRightParam;
  SceneObject* zoomButton = nullptr;
};

}  // namespace

// The rooms sit in an unnamed namespace and cannot be named from other files, so a new kitchen
// room has to join this list to reach the table.
void AddKitchenViews(ComponentTable& table) {
  table.Add<Quessly_01_Manager, Quessly_01_02_Manager, Quessly_01_02_open_Manager, Quessly_01_02_02_Manager,
            Quessly_02_Manager, Quessly_02_01_01_Manager, Quessly_02_01_02_Manager, Quessly_02_01_03_Manager,
            Quessly_02_02_Manager>();
}

}  // namespace brockwen::quessly
