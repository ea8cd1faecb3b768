// Upstairs: the lamp's clockwork, the chart room and the gallery round the lamp.

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/moskery/moskery.h"
#include "rooms/get_rooms.h"

namespace brockwen::moskery {
namespace {

// Draws the lamp's clockwork, the chart table and the gallery as views that redraw themselves from
// saved progress. Settings fill a view's pictures, buttons and overlays before it is used;
// UpdateScreen then turns used and taken items and cleared flags into one picture with its
// overlays and live buttons. Handlers record a step or pass the tap on to the shared use and get
// helpers. Views share progress through ItemManager and DataManager, not by calling one another,
// so stopping the clockwork close up also alters the lamp room seen whole. AddGalleryViews hands
// the classes to the component table.
bool IsSelected(ItemTypes item) { return ItemManager::Instance().GetSelectedItem() == item; }

// The lamp's clockwork, which turns until the pin and the wedge hold it. Then the spoon caught in it can be
// taken, and the dust under it swept away from the zip's pull.
class Moskery_07_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("boardOnImage", boardOnImage);
    settings.Required("nailOnImage", nailOnImage);
    settings.Required("allOnImage", allOnImage);
    settings.Required("spoonOnImage", spoonOnImage);
    settings.Required("spoonOffImage", spoonOffImage);
    settings.Required("zipperOnImage", zipperOnImage);
    settings.Required("rubbishOffImage", rubbishOffImage);
    settings.Required("zoomBoard", zoomBoard);
    settings.Required("zoomNail", zoomNail);
    settings.Required("zoomBroom", zoomBroom);
    settings.Required("getSpoonParam", getSpoonParam);
    settings.Required("getZipperParam", getZipperParam);
    // OnActivate and UpdateScreen use both take buttons without testing them, so the settings have
    // to name them.
    settings.RequireFields("getSpoonParam", {"GetButton"});
    settings.RequireFields("getZipperParam", {"GetButton"});
    settings.Required("yabbernButton", yabbernButton);
    settings.Required("animeYabbern", animeYabbern);
    settings.Required("animeYabbernStop", animeYabbernStop);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getSpoonParam.GetButton, &Moskery_07_02_Manager::GetSpoon);
    AddClickHandler(getZipperParam.GetButton, &Moskery_07_02_Manager::GetZipper);
    AddClickHandler(yabbernButton, &Moskery_07_02_Manager::PushYabbernButton);
  }

  void UpdateScreen() override {
    // The flag, not the pair of used items, decides that the works stand still: with pin and wedge
    // in place they still count as turning until the button is pushed once more.
    const bool stopped = Clear(ClockworkStopped);
    const bool pinned = Used(Pin);
    const bool wedged = Used(Wedge);
    // The first case that holds is shown, so they run from the latest step back. With pin and
    // wedge both used all three turning cases hold, and allOnImage wins by coming first. Once
    // stopped, with the spoon taken and the brush unused, the first two cases fail and
    // spoonOffImage is shown.
    const SpriteName& shown =
        stopped ? SetPicture({{Got(ZipperPull), rubbishOffImage},
                              {Used(Brush), zipperOnImage},
                              {Got(Spoon), spoonOffImage}},
                             spoonOnImage)
                : SetPicture({{pinned && wedged, allOnImage}, {pinned, nailOnImage}, {wedged, boardOnImage}},
                             defaultImage);
    // The pin and the wedge may go in in either order, so their spots vanish independently of each
    // other.
    SetShown(zoomNail, !pinned);
    SetShown(zoomBoard, !wedged);
    // The take buttons follow the picture just chosen instead of repeating its conditions. This
    // compares sprite names, so spoonOnImage and zipperOnImage must differ from the other
    // pictures' names, or a button would show at the wrong step.
    SetShown(getSpoonParam.GetButton, shown == spoonOnImage);
    SetShown(getZipperParam.GetButton, shown == zipperOnImage);
    SetShown(yabbernButton, !stopped);
    // The dust is swept only once the spoon is out of the way, so that the brush cannot hide it.
    SetShown(zoomBroom, stopped && Got(Spoon) && !Used(Brush));
  }

  void GetSpoon(EventButton& tapped) { ClickGetButton(getSpoonParam, tapped); }
  void GetZipper(EventButton& tapped) { ClickGetButton(getZipperParam, tapped); }

  // Pushing before both the pin and the wedge are in saves nothing and can be repeated. With both
  // in, the flag is saved before the animation starts, so a redraw from then on takes the stopped
  // branch and hides this button.
  void PushYabbernButton(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    if (Used(Pin) && Used(Wedge)) {
      DataManager::Instance().SaveFlagStatus(ClockworkStopped, LogicStatus::Clear);
      Animate(animeYabbernStop);
    } else {
      Animate(animeYabbern);
    }
  }

  SpriteName defaultImage;
  SpriteName boardOnImage;
  SpriteName nailOnImage;
  SpriteName allOnImage;
  SpriteName spoonOnImage;
  SpriteName spoonOffImage;
  SpriteName zipperOnImage;
  SpriteName rubbishOffImage;
  SceneObject* zoomBoard = nullptr;
  SceneObject* zoomNail = nullptr;
  SceneObject* zoomBroom = nullptr;
  GetParam getSpoonParam;
  GetParam getZipperParam;
  EventButton* yabbernButton = nullptr;
  AnimeParam animeYabbern;
  AnimeParam animeYabbernStop;
};

// The lamp room, seen whole.
class Moskery_07_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgStop", imgStop);
    settings.Required("imgBroom", imgBroom);
  }

  // Both overlays are hidden first, so at most one is left showing. The brush is tested before the
  // flag because its spot in the clockwork appears after the stop: once it is used both conditions
  // hold, and imgBroom has to win over imgStop.
  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(imgBroom, false);
    SetShown(imgStop, false);
    if (Used(Brush)) {
      SetShown(imgBroom, true);
    } else if (Clear(ClockworkStopped)) {
      SetShown(imgStop, true);
    }
  }

  SpriteName defaultImage;
  SceneObject* imgStop = nullptr;
  SceneObject* imgBroom = nullptr;
};

// The photograph on the chart table: lifted, turned round, and its back unbolted with the hex key.
class Moskery_08_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("photoUpImage", photoUpImage);
    settings.Required("coverOffImage", coverOffImage);
    settings.Required("photoFrameUpButton", photoFrameUpButton);
    settings.Required("photoFrameDownButton", photoFrameDownButton);
    settings.Required("animeBoltOff", animeBoltOff);
  }

  void OnActivate() override {
    // Whether the photograph is lifted is not saved, so it lies down again at each activation,
    // while PhotoOpen lasts. An unbolted photograph therefore shows defaultImage first and
    // coverOffImage after a tap.
    photoUp = false;
    UpdateScreen();
    AddClickHandler(photoFrameUpButton, &Moskery_08_01_01_Manager::TapPhotoFrame);
    AddClickHandler(photoFrameDownButton, &Moskery_08_01_01_Manager::TurnPhotoFrameBack);
  }

  void UpdateScreen() override {
    // Lying down comes first, or an unbolted back would show without the photograph being lifted.
    const SpriteName& shown =
        SetPicture({{!photoUp, defaultImage}, {Clear(PhotoOpen), coverOffImage}}, photoUpImage);
    // One of the two buttons is live at a time, so a tap either lifts the photograph or goes to
    // TurnPhotoFrameBack.
    SetShown(photoFrameUpButton, shown == defaultImage);
    SetShown(photoFrameDownButton, shown != defaultImage);
  }

  void TapPhotoFrame(EventButton&) {
    SoundManager::Play("item");
    photoUp = true;
    UpdateScreen();
  }

  // A tap on the lifted photograph unbolts its back if the hex key can be used here, and otherwise
  // lays it down. With the key selected but the crank not yet taken, the photograph just goes
  // down. Once PhotoOpen is clear the first branch is closed, so the key is not spent twice.
  void TurnPhotoFrameBack(EventButton&) {
    // The hex key stays in the bolt, so it comes here only once it has let the crank out by the window.
    if (IsSelected(HexKey) && Got(Crank) && !Clear(PhotoOpen)) {
      SoundManager::Play("wrench");
      DataManager::Instance().SaveFlagStatus(PhotoOpen, LogicStatus::Clear);
      ItemManager::Instance().RemoveItem(HexKey);
      Animate(animeBoltOff);
      // Leaving here keeps photoUp true, so the next redraw shows coverOffImage and not the
      // photograph lying down.
      return;
    }
    SoundManager::Play("item");
    photoUp = false;
    UpdateScreen();
  }

  SpriteName defaultImage;
  SpriteName photoUpImage;
  SpriteName coverOffImage;
  EventButton* photoFrameUpButton = nullptr;
  EventButton* photoFrameDownButton = nullptr;
  AnimeParam animeBoltOff;
  bool photoUp = false;
};

// The telescope's case: a lock with the wrench behind it, then a keyhole for the pigeon's key, and the
// telescope inside.
class Moskery_08_01_03_01_Manager final : public RoomGetItemAfterLogicManager {
  // The stock Read comes first; inputUI and getParam are inherited, and this view asks for them
  // too because its UpdateScreen hides the input and the take button itself.
  void Read(Settings& settings) override {
    RoomGetItemAfterLogicManager::Read(settings);
    settings.Required("inputUI", inputUI);
    settings.RequireFields("getParam", {"GetButton"});
    settings.Required("scopeOnImage", scopeOnImage);
    settings.Required("scopeOffImage", scopeOffImage);
    settings.Required("useKeyParam", useKeyParam);
    settings.RequireFields("useKeyParam", {"UseButton"});
    settings.Required("getTelescopeParam", getTelescopeParam);
    settings.RequireFields("getTelescopeParam", {"GetButton"});
  }

  void OnActivate() override {
    RoomGetItemAfterLogicManager::OnActivate();
    AddClickHandler(useKeyParam.UseButton, &Moskery_08_01_03_01_Manager::UseKey);
    AddClickHandler(getTelescopeParam.GetButton, &Moskery_08_01_03_01_Manager::GetTelescope);
  }

  void UpdateScreen() override {
    // All the controls are hidden before the stage is chosen, because the two later stages return
    // without the stock redraw and would otherwise leave the lock's controls showing. The hiding
    // must stay ahead of that redraw, or it would undo what the redraw shows.
    SetShown(useKeyParam.UseButton, false);
    SetShown(getTelescopeParam.GetButton, false);
    SetShown(inputUI, false);
    SetShown(getParam.GetButton, false);
    // Stages are tested from the last back: telescope taken, key used, then the lock with its own
    // item. After the key is used both the lock and the keyhole are finished with, so the
    // telescope's button is the one control left.
    if (Done(getTelescopeParam)) return SetPicture(scopeOffImage);
    if (Done(useKeyParam)) {
      SetPicture(scopeOnImage);
      SetShown(getTelescopeParam.GetButton, true);
      return;
    }
    RoomGetItemAfterLogicManager::UpdateScreen();
    // The keyhole lies under what the lock hands out, and shows once that has been taken.
    SetShown(useKeyParam.UseButton, Clear(flagType) && Done(getParam));
  }

  void UseKey(EventButton& tapped) { ClickUseButton(useKeyParam, tapped); }

  void GetTelescope(EventButton& tapped) {
    // This view judges by getTelescopeParam, but the flag is a record of its own: the chest's
    // right lock later takes the telescope away without touching it. It is saved before the click
    // is handled, so a redraw set off by the click already finds it.
    DataManager::Instance().SaveFlagStatus(TelescopeTaken, LogicStatus::Clear);
    ClickGetButton(getTelescopeParam, tapped);
  }

  SpriteName scopeOnImage;
  SpriteName scopeOffImage;
  UseParam useKeyParam;
  GetParam getTelescopeParam;
};

// The bird table on the gallery: the freed pigeon waits there, comes down to the food, and wears a key on a
// ribbon round its leg.
class Moskery_09_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("cageOpenImage", cageOpenImage);
    settings.Required("birdOnImage", birdOnImage);
    settings.Required("keyOffImage", keyOffImage);
    settings.Required("useFoodParam", useFoodParam);
    settings.RequireFields("useFoodParam", {"UseButton"});
    settings.Required("useScissorsParam", useScissorsParam);
    settings.RequireFields("useScissorsParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useFoodParam.UseButton, &Moskery_09_01_01_Manager::UseFood);
    AddClickHandler(useScissorsParam.UseButton, &Moskery_09_01_01_Manager::UseScissors);
  }

  void UpdateScreen() override {
    // The latest step comes first again. With the pigeon freed and the food used but no key taken,
    // the second and third cases both hold and birdOnImage wins, which hides the food's button and
    // shows the scissors'.
    const SpriteName& shown = SetPicture(
        {{Got(CageKey), keyOffImage}, {Used(Food), birdOnImage}, {Clear(PigeonFreed), cageOpenImage}},
        defaultImage);
    SetShown(useFoodParam.UseButton, shown == cageOpenImage);
    SetShown(useScissorsParam.UseButton, shown == birdOnImage);
  }

  void UseFood(EventButton& tapped) { ClickUseButton(useFoodParam, tapped); }

  // The scissors have a second job at the hatch in the floor, so both views end their cut with
  // PutAwayScissors, after the click has been handled.
  void UseScissors(EventButton& tapped) {
    ClickUseButton(useScissorsParam, tapped);
    PutAwayScissors();
  }

  SpriteName defaultImage;
  SpriteName cageOpenImage;
  SpriteName birdOnImage;
  SpriteName keyOffImage;
  UseParam useFoodParam;
  UseParam useScissorsParam;
};

// The hatch in the gallery floor over the chute: its cap screws off, a key hangs below on a string, and the
// chute takes what is dropped into it down to the kitchen's bucket.
class Moskery_09_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgCapOff", imgCapOff);
    settings.Required("imgKeyOff", imgKeyOff);
    settings.Required("imgGlassOn", imgGlassOn);
    settings.Required("imgIronBallOn", imgIronBallOn);
    settings.Required("keyOnfloorImage", keyOnfloorImage);
    settings.Required("useDriverParam", useDriverParam);
    settings.Required("useScissorsParam", useScissorsParam);
    settings.Required("useIronBallParam", useIronBallParam);
    settings.RequireFields("useDriverParam", {"UseButton"});
    settings.RequireFields("useScissorsParam", {"UseButton"});
    settings.RequireFields("useIronBallParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useDriverParam.UseButton, &Moskery_09_01_02_Manager::UseDriver);
    AddClickHandler(useScissorsParam.UseButton, &Moskery_09_01_02_Manager::UseScissors);
    AddClickHandler(useIronBallParam.UseButton, &Moskery_09_01_02_Manager::UseIronBall);
  }

  // Clears the overlays as an animation starts; the next UpdateScreen brings back those the saved
  // progress calls for.
  void OnAnimeStart() override { setImageOff(); }

  void UpdateScreen() override {
    setImageOff();
    const bool capOff = Clear(CapOff);
    const bool cut = Clear(StringCut);
    SetPicture(capOff ? keyOnfloorImage : defaultImage);
    // The ball is tested before the bottle, since the bottle still counts as used after the ball
    // has dropped. With the cap off, the string cut and the chain key not yet taken, no case holds
    // and keyOnfloorImage is left bare. imgKeyOff covers it both while the key still hangs and
    // after it has been taken.
    if (Used(IronBall)) {
      SetShown(imgIronBallOn, true);
    } else if (Used(Bottle)) {
      SetShown(imgGlassOn, true);
    } else if (capOff && cut && Got(ChainKey)) {
      SetShown(imgKeyOff, true);
    } else if (capOff && !cut) {
      SetShown(imgCapOff, true);
      SetShown(imgKeyOff, true);
    }
    SetShown(useDriverParam.UseButton, !capOff);
    // These two buttons read the overlays set above, so they must come after them. Bottle used and
    // ball not: imgGlassOn is active and the ball can be dropped. Once it has been, imgIronBallOn
    // takes over and the button goes.
    SetShown(useScissorsParam.UseButton, imgCapOff->IsActiveSelf());
    SetShown(useIronBallParam.UseButton, imgGlassOn->IsActiveSelf());
  }

  void setImageOff() {
    // An overlay added to this view has to join this list, or it would stay on from an earlier
    // state.
    for (SceneObject* overlay : {imgCapOff, imgKeyOff, imgGlassOn, imgIronBallOn}) SetShown(overlay, false);
  }

  void UseDriver(EventButton& tapped) { ClickUseButton(useDriverParam, tapped); }

  void UseScissors(EventButton& tapped) {
    ClickUseButton(useScissorsParam, tapped);
    PutAwayScissors();
  }

  void UseIronBall(EventButton& tapped) { ClickUseButton(useIronBallParam, tapped); }

  SpriteName defaultImage;
  SceneObject* imgCapOff = nullptr;
  SceneObject* imgKeyOff = nullptr;
  SceneObject* imgGlassOn = nullptr;
  SceneObject* imgIronBallOn = nullptr;
  SpriteName keyOnfloorImage;
  UseParam useDriverParam;
  UseParam useScissorsParam;
  UseParam useIronBallParam;
};

// The gallery round the lamp, with four marks on its rail to look out to sea from, through the telescope.
class Moskery_09_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("imgCap", imgCap);
    settings.Required("imgCage", imgCage);
    settings.Required("imgBird", imgBird);
    settings.Optional("useButtons", useButtons);
    // OnActivate reads spots 0 to 3 after testing for an empty list alone, so any other count must
    // be refused here.
    settings.Check(
        "useButtons", [this] { return useButtons.empty() || useButtons.size() == 4; },
        "give none or four spots");
    settings.Required("destRooms", destRooms);
    // Four rooms are wanted even when no spots are given.
    settings.Check(
        "destRooms", [this] { return destRooms.size() == 4; }, "give a room for each of the four spots");
  }

  void OnActivate() override {
    UpdateScreen();
    if (useButtons.empty()) return;
    // The handlers carry their spot's number, which also picks the room, so both lists must be in
    // the same order: the button at index 2 leads to destRooms[2].
    AddClickHandler(useButtons[0], [this](EventButton&) { UseItem(0); });
    AddClickHandler(useButtons[1], [this](EventButton&) { UseItem(1); });
    AddClickHandler(useButtons[2], [this](EventButton&) { UseItem(2); });
    AddClickHandler(useButtons[3], [this](EventButton&) { UseItem(3); });
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    // The cap's overlay stands apart from the bird's progress. Cage and bird exclude each other,
    // and the food is tested first because the pigeon still counts as freed after it has been fed.
    SetShown(imgCap, !Clear(CapOff));
    SetShown(imgCage, false);
    SetShown(imgBird, false);
    if (Used(Food)) {
      SetShown(imgBird, true);
    } else if (Clear(PigeonFreed)) {
      SetShown(imgCage, true);
    }
  }

  // Without the telescope selected a tap does nothing. The spot is used as an index unchecked, so
  // callers must keep it between 0 and 3.
  void UseItem(int spot) {
    if (IsSelected(Telescope)) MoveTo(destRooms[spot]);
  }

  SpriteName defaultImage;
  SceneObject* imgCap = nullptr;
  SceneObject* imgCage = nullptr;
  SceneObject* imgBird = nullptr;
  std::vector<EventButton*> useButtons;
  std::vector<Room*> destRooms;
};

}  // namespace

// The views sit in an unnamed namespace and cannot be named from other source files, so a new one
// has to be added to this list to reach the table.
void AddGalleryViews(ComponentTable& table) {
  table.Add<Moskery_07_02_Manager, Moskery_07_Manager, Moskery_08_01_01_Manager, Moskery_08_01_03_01_Manager,
            Moskery_09_01_01_Manager, Moskery_09_01_02_Manager, Moskery_09_Manager>();
}

}  // namespace brockwen::moskery
