// The back garden's well, with its letter lock, and the vegetable bed under the barn's hoist.

#include <algorithm>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/blythmor/blythmor.h"
#include "rooms/base_room.h"

namespace brockwen::blythmor {
namespace {

// The well's ledge: the screwdriver lies on the mossy slab, whose carving the brush lays bare.
class Blythmor_05_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("onImage", onImage);
    settings.Required("driverOffImage", driverOffImage);
    settings.Required("objectOffImage", objectOffImage);
    settings.Required("getParam", getParam);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Blythmor_05_02_01_Manager::GetItem);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    // The entries run from the latest stage back, and the first one that holds gives the picture.
    // Once the brush is used the screwdriver entry may hold as well, so the brush has to come
    // first or the scrubbed slab would not be drawn.
    const SpriteName& shown =
        SetPicture({{Used(Brush), objectOffImage}, {Got(Driver), driverOffImage}}, onImage);
    // The two buttons exclude each other. While the screwdriver lies there a tap can only take it,
    // and the closer look at the slab opens in the pictures that follow.
    SetShown(getParam.GetButton, shown == onImage);
    SetShown(zoomButton, shown != onImage);
  }

  SpriteName onImage;
  SpriteName driverOffImage;
  SpriteName objectOffImage;
  GetParam getParam;
  SceneObject* zoomButton = nullptr;
};

// The little door at the foot of the well: four letter wheels and no button, for it opens as soon as they
// spell the slab's carving. A new round finds the wheels at rest again.
class Blythmor_05_02_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("animeImages", animeImages);
    settings.Required("inputUI", inputUI);
    // The wheels read their own settings, the answers among them, so the check below has to come
    // after this line.
    wheels.Read(settings);
    // OnFrame opens the door as soon as the wheels are right, so an answer of 0, 0, 0, 0 would
    // match wheels nobody has touched. An answer of 0, 0, 3, 0 passes. An empty list is refused
    // too, because any_of finds nothing in it.
    settings.Check(
        "answers", [this] { return std::ranges::any_of(wheels.answers, [](int at) { return at != 0; }); },
        "an answer that is not all the wheels at rest");
    settings.Required("destRoom", destRoom);
  }

  // There is no button to confirm the word, so the room has to watch the wheels frame by frame.
  void OnCreate() override { ListenToFrames(); }

  void OnActivate() override {
    DataManager& data = DataManager::Instance();
    // Only an unsolved lock is put back to rest; a solved one keeps its wheels. The cleared wheels
    // are saved at once, and all this comes before the base activation, so that step already meets
    // them at rest.
    if (data.NeedReset(WellDoorSolved) and not Clear(WellDoorSolved)) {
      for (LogicBaseButton* wheel : wheels.buttons) wheel->ResetInput();
      data.SaveInput(WellDoorSolved);
    }
    BaseRoom::OnActivate();
  }

  void OnFrame() override {
    // The wheels still spell the word on the frames after the door opens. Testing the flag first
    // keeps the sound and the animation from starting again on each of them.
    if (Clear(WellDoorSolved) or not wheels.IsRight()) return;
    SoundManager::Play("correct");
    // The flag is saved before the animation starts, so the door counts as solved even if the
    // player does not see the animation through.
    DataManager::Instance().SaveFlagStatus(WellDoorSolved, LogicStatus::Clear);
    Animate(animeImages, inputUI);
  }

  void OnAnimeEnd() override { MoveTo(destRoom); }

  // No solved picture is needed here, since the end of the animation leads straight on to
  // destRoom. The input is switched on outright because it was also handed to Animate.
  void UpdateScreen() override {
    SetPicture(defaultImage);
    SetShown(inputUI, true);
  }

  SpriteName defaultImage;
  AnimeParam animeImages;
  SceneObject* inputUI = nullptr;
  Combination wheels;
  Room* destRoom = nullptr;
};

// The well, from near and from afar: the screwdriver on its ledge, the crank on its winch, the slab scrubbed.
class WellPictures {
 public:
  // This is a plain helper and not a room: the room that holds it passes in its own settings,
  // which must therefore name all four pictures.
  void Read(Settings& settings) {
    settings.Required("driverOnImage", driverOnImage);
    settings.Required("driverOffImage", driverOffImage);
    settings.Required("handleOnImage", handleOnImage);
    settings.Required("objectOffImage", objectOffImage);
  }

  // The furthest step wins. With the crank fitted and the slab not yet scrubbed the result is
  // handleOnImage, whether or not the screwdriver is taken. The result refers to a member, so it
  // is good only as long as this object lives.
  const SpriteName& Choose() const {
    if (Used(Brush)) return objectOffImage;
    if (Used(WinchCrank)) return handleOnImage;
    if (Got(Driver)) return driverOffImage;
    return driverOnImage;
  }

 private:
  SpriteName driverOnImage;
  SpriteName driverOffImage;
  SpriteName handleOnImage;
  SpriteName objectOffImage;
};

// The well: the crank goes on the winch and brings the bucket up; the little door below has the letter lock.
class Blythmor_05_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    pictures.Read(settings);
    settings.Required("topButton", topButton);
    settings.Required("bottomButton", bottomButton);
    settings.Required("logicButton", logicButton);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Blythmor_05_02_Manager::UseItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void UpdateScreen() override {
    SetPicture(pictures.Choose());
    // Two separate pairs of buttons follow. The crank swaps the use button for topButton, and the
    // solved lock swaps logicButton for bottomButton. With the crank fitted and the door still
    // shut, topButton and logicButton are the two on show.
    SetShown(useParam.UseButton, not Used(WinchCrank));
    SetShown(topButton, Used(WinchCrank));
    SetShown(logicButton, not Clear(WellDoorSolved));
    SetShown(bottomButton, Clear(WellDoorSolved));
  }

  WellPictures pictures;
  SceneObject* topButton = nullptr;
  SceneObject* bottomButton = nullptr;
  SceneObject* logicButton = nullptr;
  UseParam useParam;
};

// The well's wall of the back garden.
class Blythmor_05_Manager final : public BaseRoom {
  void Read(Settings& settings) override { pictures.Read(settings); }

  void UpdateScreen() override { SetPicture(pictures.Choose()); }

  // Each well room reads its own set, so the near and far views can name different pictures while
  // Choose keeps them at the same stage.
  WellPictures pictures;
};

// The standpipe: the screwdriver takes its cap off, and water poured in floats the iron weight up.
class Blythmor_06_01_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("closeImage", closeImage);
    settings.Required("openImage", openImage);
    settings.Required("waterOnImage", waterOnImage);
    settings.Required("waterOffImage", waterOffImage);
    settings.Required("useDriverParam", useDriverParam);
    settings.Required("useBinParam", useBinParam);
    settings.Required("getParam", getParam);
    // OnActivate hooks a handler to each of these three buttons and UpdateScreen switches them, so
    // each param has to name its own.
    settings.RequireFields("useDriverParam", {"UseButton"});
    settings.RequireFields("useBinParam", {"UseButton"});
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Blythmor_06_01_01_Manager::GetItem);
    AddClickHandler(useDriverParam.UseButton, &Blythmor_06_01_01_Manager::UseDriver);
    AddClickHandler(useBinParam.UseButton, &Blythmor_06_01_01_Manager::UseBin);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UseDriver(EventButton& tapped) {
    ClickUseButton(useDriverParam, tapped);
    // This comes after the use so that it sees whatever the tap has changed. It runs on each tap,
    // whether or not the cap came off.
    PutAwayDriverWhenDone();
  }

  void UseBin(EventButton& tapped) { ClickUseButton(useBinParam, tapped); }

  void UpdateScreen() override {
    // With the cap off, the water poured and the weight still there, the last two entries both
    // hold. The water has to be tested before the cap, or the pipe would go on showing open and
    // empty.
    const SpriteName& shown = SetPicture(
        {{Got(IronWeight), waterOffImage}, {Used(FullCan), waterOnImage}, {Clear(CapOff), openImage}},
        closeImage);
    // Each stage offers one action: uncap, pour, then take the weight. Once the weight is taken,
    // none of the three buttons is left.
    SetShown(useDriverParam.UseButton, shown == closeImage);
    SetShown(useBinParam.UseButton, shown == openImage);
    SetShown(getParam.GetButton, shown == waterOnImage);
  }

  SpriteName closeImage;
  SpriteName openImage;
  SpriteName waterOnImage;
  SpriteName waterOffImage;
  UseParam useDriverParam;
  UseParam useBinParam;
  GetParam getParam;
};

// The water butt's corner: the standpipe with its cap, and the empty watering can.
class Blythmor_06_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("capOnBinOnImage", capOnBinOnImage);
    settings.Required("capOnBinOffImage", capOnBinOffImage);
    settings.Required("capOffBinOnImage", capOffBinOnImage);
    settings.Required("capOffBinOffImage", capOffBinOffImage);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Blythmor_06_01_Manager::GetItem);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void UpdateScreen() override {
    const bool canTaken = Got(EmptyCan);
    const bool capOff = Clear(CapOff);
    // The can and the cap change independently, so each of the four pairings has its own picture.
    // A taken can with the cap still on gives capOnBinOffImage.
    SetPicture(canTaken ? (capOff ? capOffBinOffImage : capOnBinOffImage)
                        : (capOff ? capOffBinOnImage : capOnBinOnImage));
    SetShown(getParam.GetButton, not canTaken);
  }

  SpriteName capOnBinOnImage;
  SpriteName capOnBinOffImage;
  SpriteName capOffBinOnImage;
  SpriteName capOffBinOffImage;
  GetParam getParam;
};

// The hoist's basket: each weight laid in it sinks it a notch, and the rope draws the cellar hatch up.
class Blythmor_06_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("usedButton", usedButton);
    settings.Required("animeImages", animeImages);
    settings.Required("destRoom", destRoom);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(usedButton, &Blythmor_06_02_01_Manager::UseItem);
  }

  void UseItem(EventButton& tapped) {
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    // One button accepts three different items, so the choice is checked here by hand. Anything
    // else selected does nothing, not even a click sound.
    if (selected != Brick and selected != Sandbag and selected != IronWeight) return;
    SoundManager::Play(tapped.ClickSound());
    // No tally is kept in this room. Blythmor_06_Manager works out how low the basket hangs from
    // which of the three weights are used.
    ItemManager::Instance().RemoveItem(selected);
    Animate(animeImages);
  }

  void OnAnimeEnd() override { MoveTo(destRoom); }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    // The button stays on at all times; UseItem decides whether a tap counts.
    SetShown(usedButton, true);
  }

  SpriteName defaultImage;
  EventButton* usedButton = nullptr;
  AnimeParam animeImages;
  Room* destRoom = nullptr;
};

// The vegetable bed under the barn's loft door: the hoist's rope and basket, and how low the basket hangs.
class Blythmor_06_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("aImage", aImage);
    settings.Required("bImage", bImage);
    settings.Required("cImage", cImage);
    settings.Required("dImage", dImage);
    settings.Required("eImage", eImage);
    settings.Required("zImage", zImage);
    // A view may leave this overlay out. The pointer then stays null, and UpdateScreen stops
    // before it touches the can and the cap.
    settings.Optional("capBinImageObject", capBinImageObject);
    settings.Optional("capOnBinOnImage", capOnBinOnImage);
    settings.Optional("capOnBinOffImage", capOnBinOffImage);
    settings.Optional("capOffBinOnImage", capOffBinOnImage);
    settings.Optional("zoomAButton", zoomAButton);
    settings.Optional("zoomBButton", zoomBButton);
    settings.Optional("zoomCButton", zoomCButton);
    settings.Optional("zoomDButton", zoomDButton);
  }

  void UpdateScreen() override {
    // The count runs from 0 to 3 and picks one of four pictures, whatever the order of the
    // weights: sandbag and iron weight without the brick make 2, which is cImage. A further weight
    // would need a fifth picture here and a place in the basket's own check.
    int weights = 0;
    for (const ItemTypes weight : {Brick, Sandbag, IronWeight}) weights += Used(weight) ? 1 : 0;
    const SpriteName* byWeights[] = {&aImage, &bImage, &cImage, &dImage};
    // Without the hook the count does not matter, and once the shears are used eImage replaces the
    // four counted pictures. The zoom buttons compare against the picture chosen, so each opens
    // only at its own basket height.
    const SpriteName& shown =
        SetPicture({{not Used(Hook), zImage}, {Used(Shears), eImage}}, *byWeights[weights]);
    SetShown(zoomAButton, shown == aImage);
    SetShown(zoomBButton, shown == bImage);
    SetShown(zoomCButton, shown == cImage);
    SetShown(zoomDButton, shown == dImage);
    if (!capBinImageObject) return;
    const bool canTaken = Got(EmptyCan);
    const bool capOff = Clear(CapOff);
    // With the can gone and the cap off there is nothing left to overlay and no picture named for
    // it, so the object is hidden and the method returns before it looks up a sprite.
    SetShown(capBinImageObject, not(canTaken and capOff));
    if (canTaken and capOff) return;
    capBinImageObject->picture = AssetManager::Instance().GetSprite(canTaken ? capOnBinOffImage
                                                                    : capOff ? capOffBinOnImage
                                                                             : capOnBinOnImage);
  }

  SpriteName aImage;
  SpriteName bImage;
  SpriteName cImage;
  SpriteName dImage;
  SpriteName eImage;
  SpriteName zImage;
  Image* capBinImageObject = nullptr;
  SpriteName capOnBinOnImage;
  SpriteName capOnBinOffImage;
  SpriteName capOffBinOnImage;
  SceneObject* zoomAButton = nullptr;
  SceneObject* zoomBButton = nullptr;
  SceneObject* zoomCButton = nullptr;
  SceneObject* zoomDButton = nullptr;
};

}  // namespace

void AddWellViews(ComponentTable& table) {
  // The rooms sit in an unnamed namespace, so this list is their only way into the table, and a
  // new room in this file must be added to it. WellPictures is left out because it is not a room.
  table.Add<Blythmor_05_02_01_Manager, Blythmor_05_02_04_Manager, Blythmor_05_02_Manager, Blythmor_05_Manager,
            Blythmor_06_01_01_Manager, Blythmor_06_01_Manager, Blythmor_06_02_01_Manager,
            Blythmor_06_Manager>();
}

}  // namespace brockwen::blythmor
