// The boathouse on the lagoon, with its carved gate and the raft behind it, and the wreck on the beach.

#include <array>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/tobbrin/tobbrin.h"
#include "rooms/get_rooms.h"
#include "rooms/socket.h"
#include "rooms/use_rooms.h"

namespace brockwen::tobbrin {
namespace {

// The gate's lock stone: a triangle, a round and a square hollow, one above the other. With the three gems
// in their own shapes the stone slides aside and shows the code box.
class Tobbrin_02_01_03_02_02_Manager final : public BaseRoom {
 public:
  void TellAnswers(AnswerSheet& sheet) const override {
    if (Clear(SocketsSolved)) return;
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    const std::array<const EventButton*, 3> buttons{topButton, midButton, btmButton};
    for (size_t socket = 0; socket < Sockets.size(); ++socket) {
      lock.Socket(*buttons[socket], Sockets[socket], Answer[socket]);
    }
  }

 private:
  static constexpr std::array<LogicFlags, 3> Sockets{TopSocket, MiddleSocket, BottomSocket};
  static constexpr std::array<ItemTypes, 3> Answer{TriangleGem, RoundGem, SquareGem};
  // The order of each socket's pictures.
  static constexpr std::array<ItemTypes, 3> Gems{TriangleGem, SquareGem, RoundGem};

  void Read(Settings& settings) override {
    settings.Required("topImage", topImage);
    settings.Required("middleImage", middleImage);
    settings.Required("bottomImage", bottomImage);
    settings.Required("topSprites", topSprites);
    settings.Required("middleSprites", middleSprites);
    settings.Required("bottomSprites", bottomSprites);
    settings.Required("topButton", topButton);
    settings.Required("midButton", midButton);
    settings.Required("btmButton", btmButton);
    settings.Required("defaultImage", defaultImage);
    settings.Required("animeOpen", animeOpen);
    const std::string rule = "three pictures: the triangle, the square and the round gem";
    settings.Check(
        "topSprites", [this] { return topSprites.size() == Gems.size(); }, rule);
    settings.Check(
        "middleSprites", [this] { return middleSprites.size() == Gems.size(); }, rule);
    settings.Check(
        "bottomSprites", [this] { return bottomSprites.size() == Gems.size(); }, rule);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(topButton, &Tobbrin_02_01_03_02_02_Manager::TapTop);
    AddClickHandler(midButton, &Tobbrin_02_01_03_02_02_Manager::TapMid);
    AddClickHandler(btmButton, &Tobbrin_02_01_03_02_02_Manager::TapBtm);
  }

  void TapTop(EventButton&) { TapJewel(TopSocket); }
  void TapMid(EventButton&) { TapJewel(MiddleSocket); }
  void TapBtm(EventButton&) { TapJewel(BottomSocket); }

  // A gem comes back to the bar as the selected one goes in, in one step that a full bar refuses.
  void TapJewel(LogicFlags socket) {
    if (!TapSocket(socket, Gems)) return;
    SoundManager::Play(ItemInSocket(socket) == ItemTypes::None ? "item" : "switch");
    bool solved = true;
    for (size_t place = 0; place < Sockets.size(); ++place)
      solved = solved && Holds(Sockets[place], Answer[place]);
    if (solved) {
      SoundManager::Play("correct");
      DataManager::Instance().SaveFlagStatus(SocketsSolved, LogicStatus::Clear);
      Animate(animeOpen);
      return;
    }
    UpdateScreen();
  }

  void OnAnimeStart() override {
    SetShown(topImage, false);
    SetShown(middleImage, false);
    SetShown(bottomImage, false);
  }

  void UpdateScreen() override {
    SetPicture(defaultImage);
    const bool open = not Clear(SocketsSolved);
    SetShown(topButton, open);
    SetShown(midButton, open);
    SetShown(btmButton, open);
    setJewel(TopSocket, topImage, topSprites);
    setJewel(MiddleSocket, middleImage, middleSprites);
    setJewel(BottomSocket, bottomImage, bottomSprites);
  }

  static void setJewel(LogicFlags socket, Image* image, const std::vector<SpriteName>& sprites) {
    const ItemTypes gem = ItemInSocket(socket);
    SetShown(image, gem != ItemTypes::None);
    for (size_t face = 0; face < Gems.size(); ++face) {
      if (gem == Gems[face]) image->picture = AssetManager::Instance().GetSprite(sprites[face]);
    }
  }

  Image* topImage = nullptr;
  Image* middleImage = nullptr;
  Image* bottomImage = nullptr;
  std::vector<SpriteName> topSprites;
  std::vector<SpriteName> middleSprites;
  std::vector<SpriteName> bottomSprites;
  EventButton* topButton = nullptr;
  EventButton* midButton = nullptr;
  EventButton* btmButton = nullptr;
  SpriteName defaultImage;
  AnimeParam animeOpen;
};

// The sea gate: its chain hangs loose once the code box is open, and it stands open once the winch is wound.
class Tobbrin_02_01_03_02_03_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("openImage", openImage);
    settings.Required("zoomButton", zoomButton);
  }

  void UpdateScreen() override {
    SetShown(openImage, Clear(CodeSolved) and not Used(Crank));
    const SpriteName& shown = SetPicture({{Used(Crank), afterImage}}, beforeImage);
    SetShown(zoomButton, shown == afterImage);
  }

  SpriteName beforeImage;
  SpriteName afterImage;
  SceneObject* openImage = nullptr;
  SceneObject* zoomButton = nullptr;
};

// The code box on the gate post: three dials under a gull, a fish and a float, and inside it the winch that
// wants its crank.
class Tobbrin_02_01_03_02_04_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("logicImage", logicImage);
    settings.Required("beforeImage", beforeImage);
    settings.Required("afterImage", afterImage);
    settings.Required("inputUI", inputUI);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("logicCheckButton", logicCheckButton);
    settings.Check(
        "logicCheckButton", [this] { return logicCheckButton->LogicFlag() == CodeSolved; },
        "an answer button that saves the code box's flag, which this view reads");
  }

  void OnActivate() override {
    UpdateScreen();
    AddCorrectHandler(logicCheckButton, [this] { Correct(); });
    AddClickHandler(useParam.UseButton, &Tobbrin_02_01_03_02_04_Manager::UseItem);
  }

  void Correct() { UpdateScreen(); }
  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }

  void UpdateScreen() override {
    const SpriteName& shown =
        SetPicture({{not Clear(CodeSolved), logicImage}, {Done(useParam), afterImage}}, beforeImage);
    SetShown(inputUI, shown == logicImage);
    SetShown(useParam.UseButton, shown == beforeImage);
  }

  SpriteName logicImage;
  SpriteName beforeImage;
  SpriteName afterImage;
  SceneObject* inputUI = nullptr;
  UseParam useParam;
  LogicCheckBaseButton* logicCheckButton = nullptr;
};

// The raft at the open gate, moored by one rope: the knife cuts it, and the current takes the raft out.
class Tobbrin_02_01_03_02_05_Manager final : public EndingRoom {};

// The sea chest on the wreck's deck. The map that told its dials goes back into it.
class Tobbrin_03_02_02_Manager final : public RoomGetItemAfterLogicManager {
  void Correct() override {
    RoomGetItemAfterLogicManager::Correct();
    ItemManager::Instance().RemoveItem(Map);
  }
};

}  // namespace

void AddShoreViews(ComponentTable& table) {
  table.Add<Tobbrin_02_01_03_02_02_Manager, Tobbrin_02_01_03_02_03_Manager, Tobbrin_02_01_03_02_04_Manager,
            Tobbrin_02_01_03_02_05_Manager, Tobbrin_03_02_02_Manager>();
}

}  // namespace brockwen::tobbrin
