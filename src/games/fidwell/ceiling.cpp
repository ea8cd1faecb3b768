// The ceiling under the skylight: the shutter in the beam, its socket, and the balloon with its basket.

#include "engine/component_table.h"
#include "games/fidwell/fidwell.h"
#include "rooms/base_room.h"

namespace brockwen::fidwell {
namespace {

// The beam seen from below. The needle zelbrin sits on its pin only until it has popped the balloon.
class Fidwell_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("openImage", openImage);
    settings.Required("pinImage", pinImage);
    settings.Required("needleZelbrinImage", needleZelbrinImage);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{Used(NeedleZelbrin) and not Clear(BalloonPopped), needleZelbrinImage},
                    {Used(SpringPin), pinImage},
                    {Clear(ShutterOpen), openImage}},
                   beforeImage);
    SetShown(zoomButton, shown == openImage or shown == pinImage);
  }

  SpriteName beforeImage;
  SpriteName openImage;
  SpriteName pinImage;
  SpriteName needleZelbrinImage;
  SceneObject* zoomButton = nullptr;
};

// The socket in the beam: first the spring pin, then the needle zelbrin on it, nose up to the balloon.
class Fidwell_03_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("openImage", openImage);
    settings.Required("pinImage", pinImage);
    settings.Required("needleZelbrinImage", needleZelbrinImage);
    settings.Required("usePinParam", usePinParam);
    settings.Required("useNeedleZelbrinParam", useNeedleZelbrinParam);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(usePinParam.UseButton, &Fidwell_03_01_Manager::UsePin);
    AddClickHandler(useNeedleZelbrinParam.UseButton, &Fidwell_03_01_Manager::UseNeedleZelbrin);
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Clear(BalloonPopped), pinImage},
                                          {Used(NeedleZelbrin), needleZelbrinImage},
                                          {Used(SpringPin), pinImage},
                                          {Clear(ShutterOpen), openImage}},
                                         beforeImage);
    SetShown(usePinParam.UseButton, shown == openImage);
    SetShown(useNeedleZelbrinParam.UseButton, shown == pinImage and not Clear(BalloonPopped));
  }

  void UsePin(EventButton& tapped) { ClickUseButton(usePinParam, tapped); }
  void UseNeedleZelbrin(EventButton& tapped) { ClickUseButton(useNeedleZelbrinParam, tapped); }

  SpriteName beforeImage;
  SpriteName openImage;
  SpriteName pinImage;
  SpriteName needleZelbrinImage;
  UseParam usePinParam;
  UseParam useNeedleZelbrinParam;
};

}  // namespace

void AddCeilingViews(ComponentTable& table) { table.Add<Fidwell_03_Manager, Fidwell_03_01_Manager>(); }

}  // namespace brockwen::fidwell
