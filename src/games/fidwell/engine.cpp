// The engine wall: the zelbrins' dock, the engine with its cover, and the lever that works the ceiling.

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/fidwell/fidwell.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::fidwell {
namespace {

// The dock from across the room: which zelbrins sleep in their beds, and the can once all three are home.
class Fidwell_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("zelbrin1OnImage", zelbrin1OnImage);
    settings.Required("zelbrin2OnImage", zelbrin2OnImage);
    settings.Required("zelbrin3OnImage", zelbrin3OnImage);
    settings.Required("zelbrin12OnImage", zelbrin12OnImage);
    settings.Required("zelbrin13OnImage", zelbrin13OnImage);
    settings.Required("zelbrin23OnImage", zelbrin23OnImage);
    settings.Required("canOnImage", canOnImage);
  }

  void UpdateScreen() override {
    const Condition one = Used(StripedZelbrin);
    const Condition two = Used(SpottedZelbrin);
    const Condition three = Used(StarredZelbrin);
    SetPicture({{one and two and three, canOnImage},
                {one and two, zelbrin12OnImage},
                {one and three, zelbrin13OnImage},
                {two and three, zelbrin23OnImage},
                {one, zelbrin1OnImage},
                {two, zelbrin2OnImage},
                {three, zelbrin3OnImage},
                {Got(NeedleZelbrin), itemOffImage}},
               itemOnImage);
  }

  SpriteName itemOnImage;
  SpriteName itemOffImage;
  SpriteName zelbrin1OnImage;
  SpriteName zelbrin2OnImage;
  SpriteName zelbrin3OnImage;
  SpriteName zelbrin12OnImage;
  SpriteName zelbrin13OnImage;
  SpriteName zelbrin23OnImage;
  SpriteName canOnImage;
};

// The dock close up: the needle zelbrin to take, and a bed for each of the other three, which takes its
// zelbrin whether or not the needle zelbrin is still in its cradle. What lies in the cradle and the beds is
// the scene's world, so that this view and the overview agree.
class Fidwell_08_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("needleZelbrinOnImage", needleZelbrinOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("canOnImage", canOnImage);
    settings.Required("getNeedleZelbrinParam", getNeedleZelbrinParam);
    settings.Required("eventZelbrinButton", eventZelbrinButton);
    settings.Required("zoomButton", zoomButton);
    settings.Required("zelbrin1Anime", zelbrin1Anime);
    settings.Required("zelbrin2Anime", zelbrin2Anime);
    settings.Required("zelbrin3Anime", zelbrin3Anime);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getNeedleZelbrinParam.GetButton, &Fidwell_08_02_Manager::GetItem);
    AddClickHandler(eventZelbrinButton, &Fidwell_08_02_Manager::EventZelbrin);
  }

  void UpdateScreen() override {
    const bool home = Used(StripedZelbrin) and Used(SpottedZelbrin) and Used(StarredZelbrin);
    SetPicture({{home, canOnImage}, {Got(NeedleZelbrin), itemOffImage}}, needleZelbrinOnImage);
    SetShown(getNeedleZelbrinParam.GetButton, not Done(getNeedleZelbrinParam));
    SetShown(eventZelbrinButton, not home);
    SetShown(zoomButton, home);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getNeedleZelbrinParam, tapped); }

  void EventZelbrin(EventButton&) {
    const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
    const AnimeParam* anime = selected == StripedZelbrin   ? &zelbrin1Anime
                              : selected == SpottedZelbrin ? &zelbrin2Anime
                              : selected == StarredZelbrin ? &zelbrin3Anime
                                                           : nullptr;
    if (!anime) return;
    SoundManager::Play("item");
    ItemManager::Instance().RemoveItem(selected);
    Animate(*anime);
  }

  SpriteName needleZelbrinOnImage;
  SpriteName itemOffImage;
  SpriteName canOnImage;
  GetParam getNeedleZelbrinParam;
  EventButton* eventZelbrinButton = nullptr;
  SceneObject* zoomButton = nullptr;
  AnimeParam zelbrin1Anime;
  AnimeParam zelbrin2Anime;
  AnimeParam zelbrin3Anime;
};

// The engine wall, with its cover on or off, and the starred zelbrin asleep in a paper bag.
class Fidwell_09_Manager final : public GetRoom {
  void Read(Settings& settings) override {
    GetRoom::Read(settings);
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("paperImage", paperImage);
  }

  void UpdateScreen() override {
    SetPicture(Clear(EngineUnbolted) ? afterImage : beforeImage);
    const bool waiting = not Done(getParam);
    SetShown(paperImage, waiting);
    SetShown(getParam.GetButton, waiting);
  }

  SpriteName beforeImage;
  SpriteName afterImage;
  SceneObject* paperImage = nullptr;
};

// The engine cover's nuts, for the wrench.
class Fidwell_09_01_Manager final : public UseRoom {
  void UseItem(EventButton& tapped) override {
    UseRoom::UseItem(tapped);
    PutAwayWrenchWhenDone();
  }
};

// The lever under the cover. It works the shutter in the ceiling's beam: the first pull opens it, the first
// pull after the needle zelbrin is set fires the spring pin, and any other pull only rattles.
class Fidwell_09_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("useParam", useParam);
    settings.Required("leverButton", leverButton);
    settings.Required("holeAnime", holeAnime);
    settings.Required("crashAnime", crashAnime);
    settings.Required("noneAnime", noneAnime);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(useParam.UseButton, &Fidwell_09_03_Manager::UseItem);
    AddClickHandler(leverButton, &Fidwell_09_03_Manager::PullLever);
  }

  void UpdateScreen() override {
    const bool fitted = Done(useParam);
    SetPicture(fitted ? afterImage : beforeImage);
    SetShown(useParam.UseButton, !fitted);
    SetShown(leverButton, fitted);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void PullLever(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    if (not Clear(ShutterOpen)) {
      DataManager::Instance().SaveFlagStatus(ShutterOpen, LogicStatus::Clear);
      return Animate(holeAnime);
    }
    if (Used(NeedleZelbrin) and not Clear(BalloonPopped)) {
      DataManager::Instance().SaveFlagStatus(BalloonPopped, LogicStatus::Clear);
      return Animate(crashAnime);
    }
    Animate(noneAnime);
  }

  SpriteName beforeImage;
  SpriteName afterImage;
  UseParam useParam;
  EventButton* leverButton = nullptr;
  AnimeParam holeAnime;
  AnimeParam crashAnime;
  AnimeParam noneAnime;
};

}  // namespace

void AddEngineViews(ComponentTable& table) {
  table.Add<Fidwell_08_Manager, Fidwell_08_02_Manager, Fidwell_09_Manager, Fidwell_09_01_Manager,
            Fidwell_09_03_Manager>();
}

}  // namespace brockwen::fidwell
