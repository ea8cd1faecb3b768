// The kulmora's counter, where it takes a payment on the left tray and then puts out goods on the right,
// turn by turn, and the platform door with the ticket barrier and the door's last lock.

#include "core/game_manager.h"
#include "engine/component_table.h"
#include "games/brannow/brannow.h"
#include "games/brannow/view.h"
#include "rooms/logic_rooms.h"

namespace brockwen::brannow {
namespace {

// The counter's wall. The signal on the counter raises the arm of the tray whose turn it is, and its lamp
// is lit once the cooler has its handle.
class Brannow_06_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("leftUpOffImage", leftUpOffImage);
    settings.Required("rightUpOffImage", rightUpOffImage);
    settings.Required("leftUpOnImage", leftUpOnImage);
    settings.Required("rightUpOnImage", rightUpOnImage);
  }

  void UpdateScreen() override {
    SetPicture({{Used(Coin), rightUpOnImage},
                {Got(Hammer), leftUpOnImage},
                {Used(Juice), rightUpOnImage},
                {Used(Handle), leftUpOnImage},
                {Got(Handle), leftUpOffImage},
                {Used(Hotcake), rightUpOffImage}},
               leftUpOffImage);
  }

  SpriteName leftUpOffImage;
  SpriteName rightUpOffImage;
  SpriteName leftUpOnImage;
  SpriteName rightUpOnImage;
};

// The counter seen closer: only the tray whose turn it is can be looked at.
class Brannow_06_01_04_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("hotcakeImage", hotcakeImage);
    settings.Required("handleImage", handleImage);
    settings.Required("juiceImage", juiceImage);
    settings.Required("hammerImage", hammerImage);
    settings.Required("coinImage", coinImage);
    settings.Required("ticketImage", ticketImage);
    settings.Required("lastImage", lastImage);
    settings.Required("zoomLeft", zoomLeft);
    settings.Required("zoomRight", zoomRight);
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture({{Got(Ticket), lastImage},
                                           {Used(Coin), ticketImage},
                                           {Got(Hammer), coinImage},
                                           {Used(Juice), hammerImage},
                                           {Got(Handle), juiceImage},
                                           {Used(Hotcake), handleImage}},
                                          hotcakeImage);
    const bool paying = chosen == hotcakeImage || chosen == juiceImage || chosen == coinImage;
    SetShown(zoomLeft, paying);
    SetShown(zoomRight, !paying);
  }

  SpriteName hotcakeImage;
  SpriteName handleImage;
  SpriteName juiceImage;
  SpriteName hammerImage;
  SpriteName coinImage;
  SpriteName ticketImage;
  SpriteName lastImage;
  SceneObject* zoomLeft = nullptr;
  SceneObject* zoomRight = nullptr;
};

// The goods tray: the handle, then the hammer, then the ticket, each slid back into the hatch once taken.
class Brannow_06_01_04_01_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("nobImage", nobImage);
    settings.Required("animeNobImages", animeNobImages);
    settings.Required("hammerImage", hammerImage);
    settings.Required("animeHammerImages", animeHammerImages);
    settings.Required("ticketImage", ticketImage);
    settings.Required("animeTicketImages", animeTicketImages);
    settings.Required("noneImage", noneImage);
    settings.Required("nobButton", nobButton);
    settings.Required("hammerButton", hammerButton);
    settings.Required("ticketButton", ticketButton);
    settings.Required("destinationRoom", destinationRoom);
  }

  void OnActivate() override {
    Listen(nobButton, [this] { PlayFramesThenMove(animeNobImages, NoButton, destinationRoom); });
    Listen(hammerButton, [this] { PlayFramesThenMove(animeHammerImages, NoButton, destinationRoom); });
    Listen(ticketButton, [this] { PlayFramesThenMove(animeTicketImages, NoButton, destinationRoom); });
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture(
        {{Got(Ticket), noneImage}, {Used(Coin), ticketImage}, {Used(Juice), hammerImage}}, nobImage);
    ShowWith(nobButton, chosen, nobImage);
    ShowWith(hammerButton, chosen, hammerImage);
    ShowWith(ticketButton, chosen, ticketImage);
  }

  SpriteName nobImage;
  Frames animeNobImages;
  SpriteName hammerImage;
  Frames animeHammerImages;
  SpriteName ticketImage;
  Frames animeTicketImages;
  SpriteName noneImage;
  ItemGotButton* nobButton = nullptr;
  ItemGotButton* hammerButton = nullptr;
  ItemGotButton* ticketButton = nullptr;
  Room* destinationRoom = nullptr;
};

// The payment tray: the hotcake, then the juice, then the coin, each slid in through the hatch.
class Brannow_06_01_04_02_Manager final : public BrannowView {
  void Read(Settings& settings) override {
    settings.Required("hotcakeImage", hotcakeImage);
    settings.Required("animeHotcakeImages", animeHotcakeImages);
    settings.Required("juiceImage", juiceImage);
    settings.Required("animeJuiceImages", animeJuiceImages);
    settings.Required("coinImage", coinImage);
    settings.Required("animeCoinImages", animeCoinImages);
    settings.Required("lastImage", lastImage);
    settings.Required("hotcakeButton", hotcakeButton);
    settings.Required("juiceButton", juiceButton);
    settings.Required("coinButton", coinButton);
    settings.Required("destinationRoom", destinationRoom);
  }

  void OnActivate() override {
    Listen(hotcakeButton, [this] { PlayFramesThenMove(animeHotcakeImages, NoButton, destinationRoom); });
    Listen(juiceButton, [this] { PlayFramesThenMove(animeJuiceImages, NoButton, destinationRoom); });
    Listen(coinButton, [this] { PlayFramesThenMove(animeCoinImages, NoButton, destinationRoom); });
    UpdateScreen();
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture(
        {{Got(Ticket), lastImage}, {Got(Hammer), coinImage}, {Got(Handle), juiceImage}}, hotcakeImage);
    ShowWith(hotcakeButton, chosen, hotcakeImage);
    ShowWith(juiceButton, chosen, juiceImage);
    ShowWith(coinButton, chosen, coinImage);
  }

  SpriteName hotcakeImage;
  Frames animeHotcakeImages;
  SpriteName juiceImage;
  Frames animeJuiceImages;
  SpriteName coinImage;
  Frames animeCoinImages;
  SpriteName lastImage;
  ItemUsedButton* hotcakeButton = nullptr;
  ItemUsedButton* juiceButton = nullptr;
  ItemUsedButton* coinButton = nullptr;
  Room* destinationRoom = nullptr;
};

// The platform door: its barrier stands shut until the ticket has gone through it.
class Brannow_07_03_Manager : public BrannowView {
 protected:
  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("afterSprite", afterSprite);
    settings.Optional("beforeButton", beforeButton);
    settings.Optional("afterButton", afterButton);
  }

  void UpdateScreen() override {
    const SpriteName& chosen = SetPicture({{Used(Ticket), afterSprite}}, beforeSprite);
    ShowWith(beforeButton, chosen, beforeSprite);
    ShowWith(afterButton, chosen, afterSprite);
  }

  SpriteName beforeSprite;
  SpriteName afterSprite;
  SceneObject* beforeButton = nullptr;
  SceneObject* afterButton = nullptr;
};

// The door's last lock. Its answer lets the door slide open onto the platform, where the night train waits.
class Brannow_07_03_01_Manager final : public LogicBaseRoom {
  void Read(Settings& settings) override {
    LogicBaseRoom::Read(settings);
    settings.Required("logicSprite", logicSprite);
    settings.Required("inputUI", inputUI);
    settings.Required("animeImages", animeImages);
  }

  void UpdateScreen() override {
    SetPicture(logicSprite);
    SetShown(inputUI, true);
  }

  void Correct() override {
    SetShown(inputUI, false);
    StartRoutine(animeClear());
  }

  Routine animeClear() {
    GameManager& game = GameManager::Instance();
    game.HideUI();
    for (const SpriteName& frame : animeImages) {
      SetPicture(frame);
      co_await GameSeconds(0.5);
    }
    game.ShowUI();
    game.EndGame();
  }

  SpriteName logicSprite;
  SceneObject* inputUI = nullptr;
  std::vector<SpriteName> animeImages;
};

}  // namespace

void AddCounterViews(ComponentTable& table) {
  table.Add<Brannow_06_Manager, Brannow_06_01_04_Manager, Brannow_06_01_04_01_Manager,
            Brannow_06_01_04_02_Manager, Brannow_07_03_Manager, Brannow_07_03_01_Manager>();
}

}  // namespace brockwen::brannow
