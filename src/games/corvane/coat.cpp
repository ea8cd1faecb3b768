// The entry nook: the coat on its peg with three empty button places, the hat it hides, and the floor that
// thaws once the fire burns.

#include <array>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/routine.h"
#include "games/corvane/corvane.h"
#include "rooms/base_room.h"
#include "rooms/socket.h"

namespace brockwen::corvane {
namespace {

constexpr std::array<ItemTypes, 3> CoatButtons{FourHoleButton, TwoHoleButton, ThreeHoleButton};

// The pictures of the nook and of the coat on its peg, which follow the same story.
struct CoatPictures {
  void Read(Settings& settings) {
    settings.Required("sprDefault", sprDefault);
    settings.Required("sprHatOn", sprHatOn);
    settings.Required("sprHatOff", sprHatOff);
    settings.Required("sprSmallOn", sprSmallOn);
    settings.Required("sprSmallOff", sprSmallOff);
  }

  SpriteName sprDefault;
  SpriteName sprHatOn;
  SpriteName sprHatOff;
  SpriteName sprSmallOn;
  SpriteName sprSmallOff;
};

// Both views of the coat draw the button sewn into each place.
class Corvane_03_Base_Manager : public BaseRoom {
 protected:
  void Read(Settings& settings) override {
    settings.Required("topImage", topImage);
    settings.Required("middleImage", middleImage);
    settings.Required("bottomImage", bottomImage);
    settings.Required("topButtons", topButtons);
    settings.Required("middleButtons", middleButtons);
    settings.Required("bottomButtons", bottomButtons);
    const auto check = [&settings](const char* key, const std::vector<SpriteName>& list) {
      settings.Check(
          key, [&list] { return list.size() == CoatButtons.size(); },
          "one picture for each coat button: four holes, two holes, three holes");
    };
    check("topButtons", topButtons);
    check("middleButtons", middleButtons);
    check("bottomButtons", bottomButtons);
  }

  void UpdateScreen() override {
    showButton(topImage, TopSocket, topButtons);
    showButton(middleImage, MiddleSocket, middleButtons);
    showButton(bottomImage, BottomSocket, bottomButtons);
  }

  void HideButtons() const {
    SetShown(topImage, false);
    SetShown(middleImage, false);
    SetShown(bottomImage, false);
  }

  // Until the coat is buttoned, its places and the plain picture. Then the hat hangs on the peg until it is
  // taken; the fire thaws the floor, and the blue key lies in the puddle until it is taken.
  const SpriteName& DrawCoat(const CoatPictures& pictures) {
    if (!Clear(CoatButtoned)) {
      Corvane_03_Base_Manager::UpdateScreen();
      SetPicture(pictures.sprDefault);
      return pictures.sprDefault;
    }
    HideButtons();
    return SetPicture({{Got(BlueKey), pictures.sprSmallOff},
                       {Used(LitMatch), pictures.sprSmallOn},
                       {Got(Hat), pictures.sprHatOff}},
                      pictures.sprHatOn);
  }

  Image* topImage = nullptr;
  Image* middleImage = nullptr;
  Image* bottomImage = nullptr;

 private:
  void showButton(Image* image, LogicFlags socket, const std::vector<SpriteName>& pictures) const {
    const ItemTypes held = ItemInSocket(socket);
    const auto found = std::ranges::find(CoatButtons, held);
    if (found == CoatButtons.end()) {
      SetShown(image, false);
      return;
    }
    image->picture = AssetManager::Instance().GetSprite(pictures[found - CoatButtons.begin()]);
    SetShown(image, true);
  }

  std::vector<SpriteName> topButtons;
  std::vector<SpriteName> middleButtons;
  std::vector<SpriteName> bottomButtons;
};

// The entry nook: the coat's front, the hat on the peg to take, and once the fire burns the floor and the
// boot cupboard.
class Corvane_03_01_Manager final : public Corvane_03_Base_Manager {
  void Read(Settings& settings) override {
    Corvane_03_Base_Manager::Read(settings);
    pictures.Read(settings);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.Required("zoomBodyButton", zoomBodyButton);
    settings.Required("zoomFloorButton", zoomFloorButton);
    settings.Required("zoomDoorButton", zoomDoorButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Corvane_03_01_Manager::GetItem);
  }

  // The hat waits on the peg when the bar is full.
  void GetItem(EventButton& tapped) {
    if (!ItemManager::Instance().HasRoom({getParam.ItemType})) return;
    ClickGetButton(getParam, tapped);
  }

  void UpdateScreen() override {
    SetShown(getParam.GetButton, DrawCoat(pictures) == pictures.sprHatOn);
    const bool thawed = Used(LitMatch);
    SetShown(zoomBodyButton, !thawed);
    SetShown(zoomDoorButton, thawed);
    SetShown(zoomFloorButton, thawed);
  }

  CoatPictures pictures;
  GetParam getParam;
  SceneObject* zoomBodyButton = nullptr;
  SceneObject* zoomFloorButton = nullptr;
  SceneObject* zoomDoorButton = nullptr;
};

// The coat's front: three places where buttons were, each with the thread left by its own button. A tap
// gives back the button sewn there and sews on the selected one.
class Corvane_03_01_01_Manager final : public Corvane_03_Base_Manager {
 public:
  void TellAnswers(AnswerSheet& sheet) const override {
    if (Clear(CoatButtoned)) return;
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (std::size_t place = 0; place < Sockets.size(); ++place) {
      lock.Socket(*placeButtons[place], Sockets[place], Answer[place]);
    }
  }

 private:
  static constexpr std::array<LogicFlags, 3> Sockets{TopSocket, MiddleSocket, BottomSocket};
  static constexpr std::array<ItemTypes, 3> Answer{FourHoleButton, ThreeHoleButton, TwoHoleButton};

  void Read(Settings& settings) override {
    Corvane_03_Base_Manager::Read(settings);
    settings.Required("clothTButton", clothTButton);
    settings.Required("clothMButton", clothMButton);
    settings.Required("clothBButton", clothBButton);
    settings.Required("animeCorrect", animeCorrect);
    settings.Check(
        "animeCorrect", [this] { return animeCorrect.Exists(); },
        "give it at least one frame: only its frames bring the interface back");
    settings.Required("defaultImage", defaultImage);
    placeButtons = {clothTButton, clothMButton, clothBButton};
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(clothTButton, &Corvane_03_01_01_Manager::TapClothT);
    AddClickHandler(clothMButton, &Corvane_03_01_01_Manager::TapClothM);
    AddClickHandler(clothBButton, &Corvane_03_01_01_Manager::TapClothB);
  }

  void TapClothT(EventButton&) { tapPelterinCloth(TopSocket); }
  void TapClothM(EventButton&) { tapPelterinCloth(MiddleSocket); }
  void TapClothB(EventButton&) { tapPelterinCloth(BottomSocket); }

  void tapPelterinCloth(LogicFlags socket) {
    if (!TapSocket(socket, CoatButtons)) return;
    bool solved = true;
    for (std::size_t place = 0; place < Sockets.size(); ++place) {
      solved = solved && Holds(Sockets[place], Answer[place]);
    }
    if (solved) {
      SoundManager::Play("correct");
      DataManager::Instance().SaveFlagStatus(CoatButtoned, LogicStatus::Clear);
      Animate(animeCorrect);
      return;
    }
    SoundManager::Play("switch");
    UpdateScreen();
  }

  // The buttoned coat is shown a moment before its frames begin.
  Routine DoAnimation(const AnimeParam& animeParams, SceneObject* inputUI) override {
    UpdateScreen();
    GameManager::Instance().HideUI();
    co_await GameSeconds(0.8);
    OnAnimeStart();
    if (animeParams.Exists()) {
      co_await GameManager::Instance().DoAnime(RoomImage(), animeParams, inputUI);
    } else {
      GameManager::Instance().ShowUI();
    }
    OnAnimeEnd();
  }

  void OnAnimeStart() override { HideButtons(); }

  void UpdateScreen() override {
    Corvane_03_Base_Manager::UpdateScreen();
    SetPicture(defaultImage);
    const bool open = !Clear(CoatButtoned);
    for (EventButton* button : placeButtons) SetShown(button, open);
  }

  EventButton* clothTButton = nullptr;
  EventButton* clothMButton = nullptr;
  EventButton* clothBButton = nullptr;
  std::array<EventButton*, 3> placeButtons{};
  AnimeParam animeCorrect;
  SpriteName defaultImage;
};

// The thawed floor by the door: the blue key in the puddle, and under it a loose board.
class Corvane_03_01_02_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("itemOnImage", itemOnImage);
    settings.Required("itemOffImage", itemOffImage);
    settings.Required("openImage", openImage);
    settings.Required("getParam", getParam);
    settings.RequireFields("getParam", {"GetButton"});
    settings.Required("openButton", openButton);
    settings.Required("zoomButton", zoomButton);
  }

  void OnActivate() override {
    isOpen = false;
    UpdateScreen();
    AddClickHandler(getParam.GetButton, &Corvane_03_01_02_Manager::GetItem);
    AddClickHandler(openButton, &Corvane_03_01_02_Manager::OpenFloor);
  }

  void GetItem(EventButton& tapped) { ClickGetButton(getParam, tapped); }

  void OpenFloor(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = true;
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& shown = SetPicture({{isOpen, openImage}, {Done(getParam), itemOffImage}}, itemOnImage);
    SetShown(getParam.GetButton, shown == itemOnImage);
    SetShown(zoomButton, shown == openImage);
    SetShown(openButton, shown == itemOffImage);
  }

  SpriteName itemOnImage;
  SpriteName itemOffImage;
  SpriteName openImage;
  GetParam getParam;
  EventButton* openButton = nullptr;
  SceneObject* zoomButton = nullptr;
  bool isOpen = false;
};

}  // namespace

void AddCoatViews(ComponentTable& table) {
  table.Add<Corvane_03_01_Manager, Corvane_03_01_01_Manager, Corvane_03_01_02_Manager>();
}

}  // namespace brockwen::corvane
