// The garden: the shed, the bonfire spot, the gate, the cellar hatch under the oak and the oak's loft.

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/quessly/quessly.h"
#include "rooms/get_rooms.h"
#include "rooms/two_step_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::quessly {
namespace {

// Inside the shed: the folded ladder on its hooks, the shovel in the corner.
class Quessly_05_03_open_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("allOnImage", allOnImage);
    settings.Required("shavelOffImage", shavelOffImage);
    settings.Required("ladderOffImage", ladderOffImage);
    settings.Required("allOffImage", allOffImage);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    const bool ladder = Got(FoldedLadder);
    const bool shovel = Got(Shovel);
    SetPicture({{ladder && shovel, allOffImage}, {ladder, ladderOffImage}, {shovel, shavelOffImage}},
               allOnImage);
    SetShown(getParam.GetButton, !ladder);
    SetShown(zoomButton, !shovel);
  }

  SpriteName allOnImage;
  SpriteName shavelOffImage;
  SpriteName ladderOffImage;
  SpriteName allOffImage;
  SceneObject* zoomButton = nullptr;
};

// The bonfire spot by the wall, and the patch that the map marks.
class Quessly_06_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgLeaves", imgLeaves);
    settings.Required("imgAfter", imgAfter);
    settings.Required("imgMap", imgMap);
    settings.Required("boxButton", boxButton);
  }

  void UpdateScreen() override {
    SetShown(imgAfter, Used(LitMatch));
    SetShown(imgLeaves, Used(Leaves) and not Used(LitMatch));
    SetShown(boxButton, Got(Map));
    SetShown(imgMap, Used(Shovel));
  }

  SceneObject* imgLeaves = nullptr;
  SceneObject* imgAfter = nullptr;
  SceneObject* imgMap = nullptr;
  SceneObject* boxButton = nullptr;
};

// The fire ring: leaves to lay, a match to light them, and what the ashes uncover.
class Quessly_06_01_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("leaveImage", leaveImage);
    settings.Required("afterImage", afterImage);
    settings.Required("zoomButton", zoomButton);
    settings.Required("useLeafParam", useLeafParam);
    settings.Required("useMatchParam", useMatchParam);
    settings.RequireFields("useLeafParam", {"UseButton"});
    settings.RequireFields("useMatchParam", {"UseButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useLeafParam.UseButton, &Quessly_06_01_Manager::UseLeaf);
    AddClickHandler(useMatchParam.UseButton, &Quessly_06_01_Manager::UseMatch);
  }

  void OnAnimeStart() override {
    SetShown(leaveImage, false);
    SetShown(afterImage, false);
  }

  void UseLeaf(EventButton& tapped) { ClickUseButton(useLeafParam, tapped); }
  void UseMatch(EventButton& tapped) { ClickUseButton(useMatchParam, tapped); }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    const bool laid = Used(useLeafParam.ItemType);
    const bool lit = Used(useMatchParam.ItemType);
    SetShown(leaveImage, laid && !lit);
    SetShown(useLeafParam.UseButton, !laid);
    SetShown(afterImage, lit);
    SetShown(useMatchParam.UseButton, laid && !lit);
    SetShown(zoomButton, lit);
  }

  SpriteName defaultImage;
  SceneObject* leaveImage = nullptr;
  SceneObject* afterImage = nullptr;
  SceneObject* zoomButton = nullptr;
  UseParam useLeafParam;
  UseParam useMatchParam;
};

// The marked patch: the shovel digs up the box, and the map has done its work.
class Quessly_06_03_Manager final : public GetAfterUseRoom {
  void UseItem(EventButton& tapped) override {
    if (!TryUse(useParam, tapped)) return;
    ItemManager::Instance().RemoveItem(Map);
    Animate(useParam.AnimeParams);
  }
};

// The gate wall, with the heap of raked leaves.
class Quessly_07_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("imgLeaves", imgLeaves);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    SetShown(imgLeaves, not Got(Leaves));
  }

  SceneObject* imgLeaves = nullptr;
};

// The garden gate, and the lane beyond it.
class Quessly_07_01_01_Manager final : public EndingRoom {};

// The cellar hatch under the oak, screwed shut, and the ladder once it is let down.
class Quessly_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgCover", imgCover);
    settings.Required("imgLadder", imgLadder);
  }

  void UpdateScreen() override {
    SetShown(imgCover, not Used(PlusDriver));
    SetShown(imgLadder, Used(OpenedLadder));
  }

  SceneObject* imgCover = nullptr;
  SceneObject* imgLadder = nullptr;
};

// A fallen leaf in the cellar, lying on something; it settles back at each visit.
class Quessly_09_01_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("defaultSprite", defaultSprite);
    settings.Required("tapButton", tapButton);
  }

  void OnActivate() override {
    upLeaf = false;
    GetRoom::OnActivate();
    AddClickHandler(tapButton, &Quessly_09_01_Manager::TapLeaf);
  }

  void TapLeaf(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    upLeaf = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    if (upLeaf) {
      GetRoom::UpdateScreen();
    } else {
      SetPicture(defaultSprite);
      SetShown(getParam.GetButton, false);
    }
    SetShown(tapButton, !upLeaf);
  }

  SpriteName defaultSprite;
  EventButton* tapButton = nullptr;
  bool upLeaf = false;
};

// The acorn hollow in the cellar wall: the green acorn turns the stone and the map slides out.
class Quessly_09_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("defaultImage", defaultImage);
    settings.Required("mapImage", mapImage);
    settings.Required("useAcornParam", useAcornParam);
    settings.Required("getMapParam", getMapParam);
    settings.RequireFields("useAcornParam", {"UseButton"});
    settings.RequireFields("getMapParam", {"GetButton"});
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useAcornParam.UseButton, &Quessly_09_02_Manager::UseItem);
    AddClickHandler(getMapParam.GetButton, &Quessly_09_02_Manager::GetItem);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useAcornParam, tapped); }
  void GetItem(EventButton& tapped) { ClickGetButton(getMapParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{Used(GreenAcorn) and not Got(Map), mapImage}}, defaultImage);
    SetShown(useAcornParam.UseButton, not Used(GreenAcorn));
    SetShown(getMapParam.GetButton, shown == mapImage);
  }

  SpriteName defaultImage;
  SpriteName mapImage;
  UseParam useAcornParam;
  GetParam getMapParam;
};

}  // namespace

void AddGardenViews(ComponentTable& table) {
  table.Add<Quessly_05_03_open_Manager, Quessly_06_Manager, Quessly_06_01_Manager, Quessly_06_03_Manager,
            Quessly_07_Manager, Quessly_07_01_01_Manager, Quessly_08_Manager, Quessly_09_01_Manager,
            Quessly_09_02_Manager>();
}

}  // namespace brockwen::quessly
