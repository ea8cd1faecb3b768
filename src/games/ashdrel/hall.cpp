// The great hall: the lion, the king and the knight.

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "engine/component_table.h"
#include "games/ashdrel/ashdrel.h"
#include "rooms/get_rooms.h"

namespace brockwen::ashdrel {
namespace {

// The lion with the sceptre, and the niche behind the archer's target.
class Ashdrel_02_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("stickOnSprite", stickOnSprite);
    settings.Required("stickOffSprite", stickOffSprite);
    settings.Required("spadeImage", spadeImage);
    settings.Required("afterWallImage", afterWallImage);
    settings.Required("zoomSpade", zoomSpade);
  }

  void UpdateScreen() override {
    // Rows run from the latest stage back to the earliest, and the first true one supplies the
    // picture. Once the sceptre is taken, Used(Heart) can still be true, so with the rows swapped
    // the sceptre would stay in the picture.
    SetPicture({{Got(Sceptre), stickOffSprite}, {Used(Heart), stickOnSprite}}, beforeSprite);
    SetShown(afterWallImage, Used(Arrow));
    // The spade's image and its zoom share this one test, so they appear and vanish together. The
    // changed wall has no upper limit and stays after the spade is taken. With the arrow used and
    // the spade not yet taken all three are shown; once it is taken, the wall alone remains.
    const bool spadeShows = Used(Arrow) and not Got(Spade);
    SetShown(spadeImage, spadeShows);
    SetShown(zoomSpade, spadeShows);
  }

  SpriteName beforeSprite;
  SpriteName stickOnSprite;
  SpriteName stickOffSprite;
  SceneObject* spadeImage = nullptr;
  SceneObject* afterWallImage = nullptr;
  SceneObject* zoomSpade = nullptr;
};

// The throne, from drawn curtains to the open well, and the mice's cupboard beside it.
class Ashdrel_02_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("bothOffSprite", bothOffSprite);
    settings.Required("crownOnSprite", crownOnSprite);
    settings.Required("stickOnSprite", stickOnSprite);
    settings.Required("bothOnSprite", bothOnSprite);
    settings.Required("keyOnSprite", keyOnSprite);
    settings.Required("openSprite", openSprite);
    settings.Required("zoomKing", zoomKing);
    // Unlike zoomKing, the three zooms from here on are optional, so a view's settings may leave
    // them out.
    settings.Optional("zoomLogic", zoomLogic);
    settings.Optional("zoomItem", zoomItem);
    settings.Optional("zoomWell", zoomWell);
  }

  void UpdateScreen() override {
    // The order carries the meaning. With sceptre and crown both used and the key not taken, the
    // first two rows fail and the third gives keyOnSprite; taking the key makes the second row
    // true and the picture falls back to bothOnSprite. The rows for a single item must stay below
    // the row for the pair, or one of them would match first and the key would never be seen.
    SetPicture({{Clear(ButtonPushed), openSprite},
                {Got(RoyalKey), bothOnSprite},
                {Used(Sceptre) and Used(Crown), keyOnSprite},
                {Used(Sceptre), stickOnSprite},
                {Used(Crown), crownOnSprite},
                {Used(Lever), bothOffSprite}},
               beforeSprite);
    SetShown(zoomKing, Used(Lever));
    // SumsSolved switches between the puzzle and the item behind it, so exactly one of these two
    // zooms is asked for at a time. The king's zoom above has no end condition: it stays from the
    // lever onwards, even with the well open.
    SetShown(zoomLogic, not Clear(SumsSolved));
    SetShown(zoomItem, Clear(SumsSolved));
    SetShown(zoomWell, Clear(ButtonPushed));
  }

  SpriteName beforeSprite;
  SpriteName bothOffSprite;
  SpriteName crownOnSprite;
  SpriteName stickOnSprite;
  SpriteName bothOnSprite;
  SpriteName keyOnSprite;
  SpriteName openSprite;
  SceneObject* zoomKing = nullptr;
  SceneObject* zoomLogic = nullptr;
  SceneObject* zoomItem = nullptr;
  SceneObject* zoomWell = nullptr;
};

// The pedestal: a cage to unlock, and under it the button that moves the throne.
class Ashdrel_02_03_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("useKeyParam", useKeyParam);
    settings.Required("pushParam", pushParam);
    settings.Required("pushButton", pushButton);
    settings.Required("animeParamList", animeParamList);
    // No AfterSpriteName is asked of useKeyParam, because the picture after unlocking is the
    // BeforeSpriteName of pushParam.
    settings.RequireFields("useKeyParam", {"BeforeSpriteName"});
    settings.RequireFields("pushParam", {"BeforeSpriteName", "AfterSpriteName"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useKeyParam.UseButton, &Ashdrel_02_03_02_Manager::ClickUseKey);
    AddClickHandler(pushButton, &Ashdrel_02_03_02_Manager::Push);
  }

  void UpdateScreen() override {
    // Two flags give three stages. Locked shows the cage and the key's button; unlocked but not
    // pushed makes both rows false, so the default picture and the push button appear; pushed
    // shows the last picture and neither button.
    const bool unlocked = Done(useKeyParam);
    const bool pushed = Done(pushParam);
    SetPicture({{!unlocked, useKeyParam.BeforeSpriteName}, {pushed, pushParam.AfterSpriteName}},
               pushParam.BeforeSpriteName);
    SetShown(useKeyParam.UseButton, !unlocked);
    SetShown(pushButton, unlocked && !pushed);
  }

  void ClickUseKey(EventButton& tapped) { ClickUseButton(useKeyParam, tapped); }

  void Push(EventButton&) {
    // The flag is saved before the frames start, so the push already counts if the animation is
    // cut short.
    DataManager::Instance().SaveFlagStatus(pushParam.LogicFlag, LogicStatus::Clear);
    Animate(animeParamList);
  }

  UseParam useKeyParam;
  LogicParam pushParam;
  EventButton* pushButton = nullptr;
  AnimeParam animeParamList;
};

// The king. One button takes his sceptre and his crown, in either order; with both he holds out his key.
class Ashdrel_02_03_03_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("useStickParam", useStickParam);
    settings.Required("useCrownParam", useCrownParam);
    settings.Required("getKeyParam", getKeyParam);
    settings.Required("openSprite", openSprite);
    settings.Required("keyAnimeParamList", keyAnimeParamList);
    // The button is required of useStickParam alone, since that one button also takes the crown. A
    // UseButton set in useCrownParam would get no handler here.
    settings.RequireFields("useStickParam", {"UseButton", "AfterSpriteName"});
    settings.RequireFields("useCrownParam", {"AfterSpriteName"});
    settings.RequireFields("getKeyParam", {"BeforeSpriteName", "AfterSpriteName"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useStickParam.UseButton, &Ashdrel_02_03_03_01_Manager::useStick);
    AddClickHandler(getKeyParam.GetButton, &Ashdrel_02_03_03_01_Manager::getKey);
  }

  void UpdateScreen() override {
    const bool hasBoth = Used(Sceptre) and Used(Crown);
    SetPicture({{Clear(ButtonPushed), openSprite},
                {Got(RoyalKey), getKeyParam.AfterSpriteName},
                {hasBoth, getKeyParam.BeforeSpriteName},
                {Used(Sceptre), useStickParam.AfterSpriteName},
                {Used(Crown), useCrownParam.AfterSpriteName}},
               beforeSprite);
    // The shared button stays until both items are in place: with the crown alone used, it is
    // still there for the sceptre. Then the key's button replaces it, until the key is taken.
    SetShown(useStickParam.UseButton, !hasBoth);
    SetShown(getKeyParam.GetButton, hasBoth && !Done(getKeyParam));
  }

  void getKey(EventButton& tapped) { ClickGetButton(getKeyParam, tapped); }

  void useStick(EventButton& eventButton) {
    // Anything other than the sceptre's item, even no selection at all, goes down the crown's
    // path. TryUse then decides whether the use succeeds.
    const bool isStick = ItemManager::Instance().GetSelectedItem() == useStickParam.ItemType;
    ClickUseButton(isStick ? useStickParam : useCrownParam, eventButton);
  }

  // Overrides the usual handling so that the second gift can start the key animation. The Done
  // tests must follow TryUse in order to count the item just given. If the sceptre goes first, the
  // crown's test fails and the room is just redrawn; when the crown follows, both hold and the
  // king's frames play. A use that fails changes nothing.
  void ClickUseButton(const UseParam& param, EventButton& eventButton) override {
    if (!TryUse(param, eventButton)) return;
    if (Done(useStickParam) && Done(useCrownParam)) {
      Animate(keyAnimeParamList);
    } else {
      UpdateScreen();
    }
  }

  SpriteName beforeSprite;
  SpriteName openSprite;
  UseParam useStickParam;
  UseParam useCrownParam;
  GetParam getKeyParam;
  AnimeParam keyAnimeParamList;
};

// The knight, whose lance raises the bars before the arrow cupboard.
class Ashdrel_02_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("lancerOnSprite", lancerOnSprite);
    settings.Required("afterOnSprite", afterOnSprite);
    settings.Required("afterOffSprite", afterOffSprite);
    settings.Required("zoomArrow", zoomArrow);
  }

  void UpdateScreen() override {
    // Lance, spade and crown are successive stages, listed backwards. With the lance and spade
    // used and the crown still there, the first row fails and the second gives afterOnSprite.
    SetPicture({{Got(Crown), afterOffSprite}, {Used(Spade), afterOnSprite}, {Used(Lance), lancerOnSprite}},
               beforeSprite);
    SetShown(zoomArrow, Used(Lance));
  }

  SpriteName beforeSprite;
  SpriteName lancerOnSprite;
  SpriteName afterOnSprite;
  SpriteName afterOffSprite;
  SceneObject* zoomArrow = nullptr;
};

// The arrow, and the chart behind it.
class Ashdrel_02_04_02_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    // The base class must read its own settings too: getParam comes from there, and UpdateScreen
    // tests it to decide whether the chart can be opened.
    GetRoom::Read(settings);
    settings.Required("zoomMap", zoomMap);
  }

  void UpdateScreen() override {
    GetRoom::UpdateScreen();
    SetShown(zoomMap, Done(getParam));
  }

  SceneObject* zoomMap = nullptr;
};

}  // namespace

// The classes above sit in an unnamed namespace, so other files can't name them and this call is
// what puts them in the table. A new room in this file has to be added to the list as well.
void AddHallViews(ComponentTable& table) {
  table.Add<Ashdrel_02_02_Manager, Ashdrel_02_03_Manager, Ashdrel_02_03_02_Manager,
            Ashdrel_02_03_03_01_Manager, Ashdrel_02_04_Manager, Ashdrel_02_04_02_Manager>();
}

}  // namespace brockwen::ashdrel
