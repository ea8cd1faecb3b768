// The side of the garden that looks over the lake.

#include "core/asset_manager.h"
#include "engine/component_table.h"
#include "games/ashdrel/ashdrel.h"
#include "games/ashdrel/jump_room.h"

namespace brockwen::ashdrel {
namespace {

// Ruvenna, the patch of clay and the belfry. By the time the belfry's hatch opens the other two have stopped
// changing, so its pictures have them painted in.
class Ashdrel_01_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("openOnSprite", openOnSprite);
    settings.Required("openOffSprite", openOffSprite);
    settings.Required("crayImage", crayImage);
    settings.Required("flowerSprite", flowerSprite);
    settings.Required("holeSprite", holeSprite);
    settings.Required("ruvennaImage", ruvennaImage);
    settings.Required("starOffSprite", starOffSprite);
    settings.Required("starOnSprite", starOnSprite);
  }

  void UpdateScreen() override {
    // SetPicture returns the picture it chose, and the comparison tells whether neither hammer nor
    // lever has been used. It compares sprite names, so beforeSprite must differ from both open
    // sprites in the settings, or the overlays would be drawn over a picture that already contains
    // them.
    const bool before = SetPicture({{Used(Lever), openOnSprite}, {Used(Hammer), openOffSprite}},
                                   beforeSprite) == beforeSprite;
    const bool flower = Clear(SeedWatered);
    // The hole lasts from the digging until the hoe counts as used; after that the patch has no
    // overlay until the seed is watered.
    const bool hole = Clear(ClayDug) and not Used(Hoe);
    const bool cheered = Got(Star) or Used(Clover);
    // A picture is handed over even when nothing is to be shown: with neither flower nor hole,
    // holeSprite is set but the image stays hidden. If both were true, the flower would win.
    // Ruvenna's overlay works the same way, with the taken star ranking above the clover.
    Overlay(*crayImage, before && (flower || hole), flower ? flowerSprite : holeSprite);
    Overlay(*ruvennaImage, before && cheered, Got(Star) ? starOffSprite : starOnSprite);
  }

  // The picture is set before the image is shown, so it doesn't appear with the sprite of an
  // earlier stage.
  static void Overlay(Image& image, bool shown, const SpriteName& picture) {
    image.picture = AssetManager::Instance().GetSprite(picture);
    SetShown(&image, shown);
  }

  SpriteName beforeSprite;
  SpriteName openOnSprite;
  SpriteName openOffSprite;
  Image* crayImage = nullptr;
  SpriteName flowerSprite;
  SpriteName holeSprite;
  Image* ruvennaImage = nullptr;
  SpriteName starOffSprite;
  SpriteName starOnSprite;
};

// The belfry's hatch: nails to pull, then a lever to fit.
class Ashdrel_01_04_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("useNailParam", useNailParam);
    settings.Required("useLeverParam", useLeverParam);
    settings.RequireFields("useNailParam", {"BeforeSpriteName", "AfterSpriteName"});
    // The lever needs no BeforeSpriteName: its stage starts from the picture left by pulling the
    // nails.
    settings.RequireFields("useLeverParam", {"AfterSpriteName"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useNailParam.UseButton, &Ashdrel_01_04_01_Manager::useNail);
    AddClickHandler(useLeverParam.UseButton, &Ashdrel_01_04_01_Manager::useLever);
  }

  void UpdateScreen() override {
    const bool open = Done(useNailParam);
    const bool rung = Done(useLeverParam);
    SetPicture({{rung, useLeverParam.AfterSpriteName}, {open, useNailParam.AfterSpriteName}},
               useNailParam.BeforeSpriteName);
    SetShown(useNailParam.UseButton, !open);
    // The lever's button waits for the nails, so the two buttons are not shown together. After the
    // lever is fitted, both are hidden.
    SetShown(useLeverParam.UseButton, open && !rung);
  }

  void useNail(EventButton& tapped) { ClickUseButton(useNailParam, tapped); }
  void useLever(EventButton& tapped) { ClickUseButton(useLeverParam, tapped); }

  UseParam useNailParam;
  UseParam useLeverParam;
};

// Ruvenna among her toadstools.
class Ashdrel_01_04_02_Manager final : public JumpRoom {};

// The patch of clay: dig, take the casket, sow, cover, water, pick the diamond. One step is offered at a
// time.
class Ashdrel_01_04_03_Manager final : public BaseRoom {
  // One stage of the patch in a common form, so that uses and pickups can go through the same
  // loop. The constructors are deliberately not explicit: the array in UpdateScreen is filled
  // straight from the parameters. A Step is a snapshot, with done fixed when it is built, and
  // after refers into the parameter, which must outlive it.
  struct Step {
    Step(const UseParam& use) : done(Done(use)), button(use.UseButton), after(use.AfterSpriteName) {}
    Step(const GetParam& get) : done(Done(get)), button(get.GetButton), after(get.AfterSpriteName) {}

    bool done;
    EventButton* button;
    const SpriteName& after;
  };

  void Read(Settings& settings) override {
    ReadStep(settings, "useHoe1Param", useHoe1Param, "UseButton");
    ReadStep(settings, "getBoxParam", getBoxParam, "GetButton");
    ReadStep(settings, "useSeedParam", useSeedParam, "UseButton");
    ReadStep(settings, "useHoe2Param", useHoe2Param, "UseButton");
    ReadStep(settings, "useLadleParam", useLadleParam, "UseButton");
    ReadStep(settings, "getDiamondParam", getDiamondParam, "GetButton");
    // Just the first step needs a picture from before it; each later one starts from the
    // AfterSpriteName of the step before.
    settings.RequireFields("useHoe1Param", {"BeforeSpriteName"});
  }

  // The auto parameter lets one function serve both UseParam and GetParam; the caller passes the
  // name of the button field that fits the type.
  static void ReadStep(Settings& settings, const std::string& key, auto& param, std::string_view button) {
    settings.Required(key, param);
    settings.RequireFields(key, {button, "AfterSpriteName"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useHoe1Param.UseButton, &Ashdrel_01_04_03_Manager::useHoe1);
    AddClickHandler(getBoxParam.GetButton, &Ashdrel_01_04_03_Manager::getBox);
    AddClickHandler(useSeedParam.UseButton, &Ashdrel_01_04_03_Manager::useSeed);
    AddClickHandler(useHoe2Param.UseButton, &Ashdrel_01_04_03_Manager::useHoe2);
    AddClickHandler(useLadleParam.UseButton, &Ashdrel_01_04_03_Manager::useLadle);
    AddClickHandler(getDiamondParam.GetButton, &Ashdrel_01_04_03_Manager::getDiamond);
  }

  void UpdateScreen() override {
    // This array sets the order of play, which differs from the order in which the members are
    // declared. Moving an entry changes which button is offered next.
    const Step steps[] = {useHoe1Param, getBoxParam,   useSeedParam,
                          useHoe2Param, useLadleParam, getDiamondParam};
    const SpriteName* picture = &useHoe1Param.BeforeSpriteName;
    bool reached = true;
    for (const Step& step : steps) {
      // A button shows if every earlier step is done and its own is not, so reached must be
      // updated after this line. With the first digging and the casket done, the seed's button is
      // shown, reached turns false there, and the three later buttons stay hidden. When all six
      // are done, none is shown.
      SetShown(step.button, reached && !step.done);
      reached = reached && step.done;
      // The last finished step in the list decides the picture, whether or not reached still
      // holds. The pointer leads to a member of the room, not to the Step, so it remains valid
      // after the loop.
      if (step.done) picture = &step.after;
    }
    SetPicture(*picture);
  }

  void useHoe1(EventButton& tapped) { ClickUseButton(useHoe1Param, tapped); }
  void getBox(EventButton& tapped) { ClickGetButton(getBoxParam, tapped); }
  void useSeed(EventButton& tapped) { ClickUseButton(useSeedParam, tapped); }
  void useHoe2(EventButton& tapped) { ClickUseButton(useHoe2Param, tapped); }
  void useLadle(EventButton& tapped) { ClickUseButton(useLadleParam, tapped); }
  void getDiamond(EventButton& tapped) { ClickGetButton(getDiamondParam, tapped); }

  UseParam useHoe1Param;
  UseParam useSeedParam;
  UseParam useHoe2Param;
  UseParam useLadleParam;
  GetParam getBoxParam;
  GetParam getDiamondParam;
};

}  // namespace

// Registers the four rooms of this file, which their unnamed namespace hides from other files.
void AddTerraceViews(ComponentTable& table) {
  table.Add<Ashdrel_01_04_Manager, Ashdrel_01_04_01_Manager, Ashdrel_01_04_02_Manager,
            Ashdrel_01_04_03_Manager>();
}

}  // namespace brockwen::ashdrel
