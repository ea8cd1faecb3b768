// The door, the cupboard's top, the play tent and the Yabberns' shelf.

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/prellick/prellick.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::prellick {
namespace {

// The door to the landing, and the way out.
class Prellick_01_03_Manager final : public EndingRoom {};

// Little doors, each shut on its lock until that is solved, and open on what it held after.
class Prellick_02_01_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultSpriteName", defaultSpriteName);
    settings.Required("logic", logic);
    settings.Required("zoomLogicArea", zoomLogicArea);
    settings.Required("zoomItemArea", zoomItemArea);
    // The three lists are read side by side by one index, so this check and the next keep
    // UpdateScreen from reading past the end of a shorter one.
    settings.Check(
        "zoomLogicArea", [this] { return zoomLogicArea.size() == logic.size(); },
        "give one for each of logic");
    settings.Check(
        "zoomItemArea", [this] { return zoomItemArea.size() == logic.size(); }, "give one for each of logic");
  }

  // The picture behind is the same throughout; only the areas change. With two flags and just the
  // first one clear, the first door shows its item area and the second its lock area.
  void UpdateScreen() override {
    SetPicture(defaultSpriteName);
    for (std::size_t i = 0; i < logic.size(); ++i) {
      SetShown(zoomLogicArea[i], not Clear(logic[i]));
      SetShown(zoomItemArea[i], Clear(logic[i]));
    }
  }

  SpriteName defaultSpriteName;
  // Entry i of each list belongs to the same door: its flag, the area leading to its lock, and the
  // area leading to what it holds.
  std::vector<LogicFlags> logic;
  std::vector<SceneObject*> zoomLogicArea;
  std::vector<SceneObject*> zoomItemArea;
};

// The shelf wall. The tent beside it is dark until its lantern has a battery, so nothing in it can be taken.
class Prellick_03_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("offSpriteName", offSpriteName);
  }

  void UpdateScreen() override {
    // The base draws first, and the dark tent then overrides it. The other way round, the base's
    // picture and button would replace the dark ones. Once the battery is used, the base's result
    // stands as it is.
    GetRoom::UpdateScreen();
    if (Used(Battery)) return;
    SetPicture(offSpriteName);
    // Hidden as well as dark, for the button would otherwise still take a tap on the unlit
    // picture.
    SetShown(getParam.GetButton, false);
  }

  SpriteName offSpriteName;
};

// The star Yabbern's cubby: a mallet, and under it the third coin.
class Prellick_03_01_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("getHammerParam", getHammerParam);
    settings.Required("getCoin3Param", getCoin3Param);
    settings.RequireFields("getHammerParam", {"BeforeSpriteName", "AfterSpriteName", "GetButton"});
    // The coin asks for no BeforeSpriteName: the picture before it is taken is the one after the
    // mallet is, which comes from getHammerParam.
    settings.RequireFields("getCoin3Param", {"AfterSpriteName", "GetButton"});
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getHammerParam.GetButton, &Prellick_03_01_04_Manager::GetHammer);
    AddClickHandler(getCoin3Param.GetButton, &Prellick_03_01_04_Manager::GetCoin3);
  }

  void UpdateScreen() override {
    const bool hammer = Done(getHammerParam);
    const bool coin = Done(getCoin3Param);
    // The latest stage is tested first. With both taken, both conditions hold, and the coin's must
    // win or the picture would stay at the mallet's.
    SetPicture({{coin, getCoin3Param.AfterSpriteName}, {hammer, getHammerParam.AfterSpriteName}},
               getHammerParam.BeforeSpriteName);
    SetShown(getHammerParam.GetButton, !hammer);
    // The coin lies under the mallet, so its button waits for the mallet to go.
    SetShown(getCoin3Param.GetButton, hammer && !coin);
  }

  void GetHammer(EventButton& tapped) { ClickGetButton(getHammerParam, tapped); }
  void GetCoin3(EventButton& tapped) { ClickGetButton(getCoin3Param, tapped); }

  GetParam getHammerParam;
  GetParam getCoin3Param;
};

// The open shelf: four cubbies, one for each Yabbern. The box hangs in the first; the triangle and the circle
// share the second and the third; the star has the fourth. Each cubby leads to its Yabbern's lock.
class Prellick_03_01_open_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("itemOnSpriteName", itemOnSpriteName);
    settings.Required("itemOffSpriteName", itemOffSpriteName);
    settings.Required("yabbernBoxItemOnSpriteName", yabbernBoxItemOnSpriteName);
    settings.Required("yabbernBoxItemOffSpriteName", yabbernBoxItemOffSpriteName);
    settings.Required("yabbernTriangleSpriteName", yabbernTriangleSpriteName);
    settings.Required("yabbernCircleSpriteName", yabbernCircleSpriteName);
    settings.Required("yabbernCircleAndTriangleSpriteName", yabbernCircleAndTriangleSpriteName);
    settings.Required("yabbernStarSpriteName", yabbernStarSpriteName);
    settings.Required("getLadderParam", getLadderParam);
    settings.Required("useYabbernBoxParam", useYabbernBoxParam);
    settings.Required("useYabbernStarParam", useYabbernStarParam);
    settings.Required("yabbernButtons", yabbernButtons);
    settings.Required("shelf1Area", shelf1Area);
    settings.Required("shelf2Area", shelf2Area);
    settings.Required("shelf3Area", shelf3Area);
    settings.Required("shelf4Area", shelf4Area);
    // These lists come in pairs, one pair for each of the first three locks. They are shown or
    // hidden as a whole, not matched by index, so the two of a pair may differ in length.
    settings.Required("firstLogics", firstLogics);
    settings.Required("firstItems", firstItems);
    settings.Required("secondLogics", secondLogics);
    settings.Required("secondItems", secondItems);
    settings.Required("thirdLogics", thirdLogics);
    settings.Required("thirdItems", thirdItems);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getLadderParam.GetButton, &Prellick_03_01_open_Manager::GetLadder);
    AddClickHandler(useYabbernBoxParam.UseButton, &Prellick_03_01_open_Manager::UseYabbernBox);
    AddClickHandler(useYabbernStarParam.UseButton, &Prellick_03_01_open_Manager::UseYabbernStar);
    // All these buttons share one handler, which goes by the selected piece and not by the button.
    for (EventButton* button : yabbernButtons)
      AddClickHandler(button, &Prellick_03_01_open_Manager::UseYabbern);
  }

  void UpdateScreen() override {
    const bool ladderTaken = Done(getLadderParam);
    const bool boxIn = Done(useYabbernBoxParam);
    // The circle and the triangle have no parameter of their own in this room, so their state is
    // read from the items themselves.
    const bool circle = Used(CirclePiece);
    const bool triangle = Used(TrianglePiece);
    const SpriteName& shown =
        SetPicture({{Used(StarPiece), yabbernStarSpriteName},
                    {circle && triangle, yabbernCircleAndTriangleSpriteName},
                    {circle, yabbernCircleSpriteName},
                    {triangle, yabbernTriangleSpriteName},
                    {boxIn, ladderTaken ? yabbernBoxItemOffSpriteName : yabbernBoxItemOnSpriteName},
                    {ladderTaken, itemOffSpriteName}},
                   itemOnSpriteName);
    // Unlike the areas below, this button and the box's go by their own state and not by the
    // picture, so the ladder can still be taken after a triangle or circle has gone in.
    SetShown(getLadderParam.GetButton, !ladderTaken);
    SetShown(useYabbernBoxParam.UseButton, !boxIn);
    // The areas follow the picture, so at most one is shown, and none before the box is in. A lone
    // triangle or circle opens the second, whichever it is; both together open the third; the star
    // opens the fourth. The sprite names must differ for this to hold.
    SetShown(shelf1Area, shown == yabbernBoxItemOnSpriteName || shown == yabbernBoxItemOffSpriteName);
    SetShown(shelf2Area, shown == yabbernTriangleSpriteName || shown == yabbernCircleSpriteName);
    SetShown(shelf3Area, shown == yabbernCircleAndTriangleSpriteName);
    SetShown(shelf4Area, shown == yabbernStarSpriteName);
    // The box, the triangle and the circle each swap their lock for what it held. The star has no
    // pair of lists here.
    SetLogicItemStatus(BoxOpen, firstLogics, firstItems);
    SetLogicItemStatus(TriangleOpen, secondLogics, secondItems);
    SetLogicItemStatus(CircleOpen, thirdLogics, thirdItems);
  }

  void GetLadder(EventButton& tapped) { ClickGetButton(getLadderParam, tapped); }
  void UseYabbernBox(EventButton& tapped) { ClickUseButton(useYabbernBoxParam, tapped); }
  void UseYabbernStar(EventButton& tapped) { ClickUseButton(useYabbernStarParam, tapped); }

  // The triangle and the circle each fit a cubby of their own, and take no animation.
  void UseYabbern(EventButton& tapped) {
    // Any other selection, or none, leaves the shelf as it was, without a sound. Either piece is
    // taken at any of the buttons; the one tapped decides only which sound plays.
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    if (selected != CirclePiece && selected != TrianglePiece) return;
    SoundManager::Play(tapped.ClickSound());
    // Taking the piece out of the bar is the only record made of placing it, so it has to come
    // before the redraw, which asks Used for both pieces.
    ItemManager::Instance().RemoveItem(selected);
    UpdateScreen();
  }

  // Shows one list and hides the other, so a lock and what it held are never both on view. An
  // empty list is simply skipped.
  static void SetLogicItemStatus(LogicFlags flag, const std::vector<SceneObject*>& logics,
                                 const std::vector<SceneObject*>& items) {
    const bool open = Clear(flag);
    for (SceneObject* object : logics) SetShown(object, !open);
    for (SceneObject* object : items) SetShown(object, open);
  }

  SpriteName itemOnSpriteName;
  SpriteName itemOffSpriteName;
  SpriteName yabbernBoxItemOnSpriteName;
  SpriteName yabbernBoxItemOffSpriteName;
  SpriteName yabbernTriangleSpriteName;
  SpriteName yabbernCircleSpriteName;
  SpriteName yabbernCircleAndTriangleSpriteName;
  SpriteName yabbernStarSpriteName;
  GetParam getLadderParam;
  UseParam useYabbernBoxParam;
  UseParam useYabbernStarParam;
  std::vector<EventButton*> yabbernButtons;
  SceneObject* shelf1Area = nullptr;
  SceneObject* shelf2Area = nullptr;
  SceneObject* shelf3Area = nullptr;
  SceneObject* shelf4Area = nullptr;
  // The first pair goes with BoxOpen, the second with TriangleOpen and the third with CircleOpen,
  // as UpdateScreen matches them.
  std::vector<SceneObject*> firstLogics;
  std::vector<SceneObject*> firstItems;
  std::vector<SceneObject*> secondLogics;
  std::vector<SceneObject*> secondItems;
  std::vector<SceneObject*> thirdLogics;
  std::vector<SceneObject*> thirdItems;
};

}  // namespace

// Makes the rooms above, hidden in their unnamed namespace, known to the table.
void AddShelfViews(ComponentTable& table) {
  table.Add<Prellick_01_03_Manager, Prellick_02_01_04_Manager, Prellick_03_Manager, Prellick_03_01_04_Manager,
            Prellick_03_01_open_Manager>();
}

}  // namespace brockwen::prellick
