// The toy signal, seen from wherever its lamps show: dark, green once the target is hit, red once the red
// bulb is in.

#include "core/game_manager.h"
#include "engine/component_table.h"
#include "games/prellick/prellick.h"
#include "rooms/use_rooms.h"

namespace brockwen::prellick {
namespace {

const SpriteName& LampPicture(const SpriteName& off, const SpriteName& green, const SpriteName& red) {
  if (Used(RedBulb)) return red;
  return Used(Dart) ? green : off;
}

// The cupboard wall. The signal on top can be seen lit only once the ladder leans against the cupboard.
class Prellick_02_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("greenSpriteName", greenSpriteName);
    settings.Required("redSpriteName", redSpriteName);
    settings.Required("boltImage", boltImage);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    if (GameManager::Instance().WasItemUsed(useParam))
      SetPicture(LampPicture(useParam.AfterSpriteName, greenSpriteName, redSpriteName));
    SetShown(boltImage, not Used(Screwdriver));
  }

  SpriteName greenSpriteName;
  SpriteName redSpriteName;
  SceneObject* boltImage = nullptr;
};

// The top of the cupboard, and any close-up of it that shows the signal.
class Prellick_02_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("offSpriteName", offSpriteName);
    settings.Required("greenSpriteName", greenSpriteName);
    settings.Required("redSpriteName", redSpriteName);
    settings.Optional("boltImage", boltImage);
  }

  void UpdateScreen() override {
    SetPicture(LampPicture(offSpriteName, greenSpriteName, redSpriteName));
    SetShown(boltImage, not Used(Screwdriver));
  }

  SpriteName offSpriteName;
  SpriteName greenSpriteName;
  SpriteName redSpriteName;
  SceneObject* boltImage = nullptr;
};

// The signal's box: the target above it until the dart has hit, then its cover swung open.
class Prellick_02_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("offSpriteName", offSpriteName);
    settings.Required("greenSpriteName", greenSpriteName);
    settings.Required("redSpriteName", redSpriteName);
    settings.Required("upButton", upButton);
    settings.Required("coeverOffButton", coeverOffButton);
  }

  void UpdateScreen() override {
    SetPicture(LampPicture(offSpriteName, greenSpriteName, redSpriteName));
    SetShown(upButton, not Used(Dart));
    SetShown(coeverOffButton, Used(Dart));
  }

  SpriteName offSpriteName;
  SpriteName greenSpriteName;
  SpriteName redSpriteName;
  SceneObject* upButton = nullptr;
  SceneObject* coeverOffButton = nullptr;
};

// The signal at the tunnel's mouth: once it is green, the way into the tunnel is open.
class Prellick_08_03_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("offSprite", offSprite);
    settings.Required("greenSprite", greenSprite);
    settings.Required("redSprite", redSprite);
    settings.Optional("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    SetPicture(LampPicture(offSprite, greenSprite, redSprite));
    SetShown(zoomButton, Used(Dart));
  }

  SpriteName offSprite;
  SpriteName greenSprite;
  SpriteName redSprite;
  SceneObject* zoomButton = nullptr;
};

}  // namespace

void AddLampViews(ComponentTable& table) {
  table.Add<Prellick_02_Manager, Prellick_02_01_Manager, Prellick_02_01_02_Manager,
            Prellick_08_03_02_Manager>();
}

}  // namespace brockwen::prellick
