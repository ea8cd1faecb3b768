// Inland: the terrace of the three idols, the jungle clearing with its carved stone, the spring, and the big
// clam in the rock pool.

#include <array>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/tobbrin/tobbrin.h"
#include "rooms/get_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen::tobbrin {
namespace {

DataManager& Data() { return DataManager::Instance(); }

int Position(LogicFlags idol) { return static_cast<int>(Data().GetFlagStatus(idol)); }

// The three idols on their terrace, as they stand, seen from the path.
class Tobbrin_06_Manager : public BaseRoom {
 public:
  // Where an idol looks, in its flag; 0 is towards the player.
  static constexpr int RuvennaStatusL = 201;
  static constexpr int RuvennaStatusB = 202;
  static constexpr int RuvennaStatusR = 203;

 protected:
  void Read(Settings& settings) override {
    settings.Required("imgLeftRuvenna", imgLeftRuvenna);
    settings.Required("imgCenterRuvenna", imgCenterRuvenna);
    settings.Required("imgRightRuvenna", imgRightRuvenna);
    settings.Required("spriteLeft", spriteLeft);
    settings.Required("spriteCenter", spriteCenter);
    settings.Required("spriteRight", spriteRight);
    settings.Required("spriteCenterOff", spriteCenterOff);
    settings.Required("imgBox", imgBox);
    const std::string rule = "three pictures: the idol looking left, away and right";
    settings.Check(
        "spriteLeft", [this] { return spriteLeft.size() == 3; }, rule);
    settings.Check(
        "spriteCenter", [this] { return spriteCenter.size() == 3; }, rule);
    settings.Check(
        "spriteRight", [this] { return spriteRight.size() == 3; }, rule);
  }

  void UpdateScreen() override {
    changeRuvenna(Position(LeftIdol), imgLeftRuvenna, spriteLeft);
    if (Used(CentreIdol)) {
      changeRuvenna(Position(CentreIdolPlace), imgCenterRuvenna, spriteCenter);
    } else {
      SetShown(imgCenterRuvenna, true);
      imgCenterRuvenna->picture = AssetManager::Instance().GetSprite(spriteCenterOff);
    }
    changeRuvenna(Position(RightIdol), imgRightRuvenna, spriteRight);
    SetShown(imgBox, Clear(IdolsSolved));
  }

  static void changeRuvenna(int status, Image* image, const std::vector<SpriteName>& sprites) {
    SetShown(image, status != 0);
    if (status >= RuvennaStatusL && status <= RuvennaStatusR) {
      image->picture = AssetManager::Instance().GetSprite(sprites[status - RuvennaStatusL]);
    }
  }

  Image* imgLeftRuvenna = nullptr;
  Image* imgCenterRuvenna = nullptr;
  Image* imgRightRuvenna = nullptr;
  std::vector<SpriteName> spriteLeft;
  std::vector<SpriteName> spriteCenter;
  std::vector<SpriteName> spriteRight;
  SpriteName spriteCenterOff;
  SceneObject* imgBox = nullptr;
};

// The idols close up: the middle one is missing, and each turns a quarter at a tap, to the left first.
class Tobbrin_06_01_Manager final : public Tobbrin_06_Manager {
 public:
  void TellAnswers(AnswerSheet& sheet) const override {
    if (not Used(CentreIdol) or Clear(IdolsSolved)) return;
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    const std::array<const EventButton*, 3> buttons{ruvennaLButton, ruvennaCButton, ruvennaRButton};
    for (size_t idol = 0; idol < Idols.size(); ++idol) {
      lock.Dial(*buttons[idol], Step(Position(Idols[idol])), Step(Answer[idol]), 4);
    }
  }

 private:
  static constexpr std::array<LogicFlags, 3> Idols{LeftIdol, CentreIdolPlace, RightIdol};
  // As the idols look in the cave painting.
  static constexpr std::array<int, 3> Answer{RuvennaStatusL, RuvennaStatusR, RuvennaStatusR};

  // The number of quarter turns from the front.
  static int Step(int status) { return status == 0 ? 0 : status - RuvennaStatusL + 1; }

  void Read(Settings& settings) override {
    Tobbrin_06_Manager::Read(settings);
    settings.Required("useParam", useParam);
    settings.RequireFields("useParam", {"UseButton"});
    settings.Required("ruvennaLButton", ruvennaLButton);
    settings.Required("ruvennaCButton", ruvennaCButton);
    settings.Required("ruvennaRButton", ruvennaRButton);
  }

  void OnActivate() override {
    UpdateScreen();
    AddClickHandler(useParam.UseButton, &Tobbrin_06_01_Manager::UseItem);
    AddClickHandler(ruvennaLButton, &Tobbrin_06_01_Manager::TapRuvennaL);
    AddClickHandler(ruvennaCButton, &Tobbrin_06_01_Manager::TapRuvennaC);
    AddClickHandler(ruvennaRButton, &Tobbrin_06_01_Manager::TapRuvennaR);
  }

  void UseItem(EventButton& tapped) { ClickUseButton(useParam, tapped); }
  void TapRuvennaL(EventButton&) { TapRuvenna(LeftIdol); }
  void TapRuvennaC(EventButton&) { TapRuvenna(CentreIdolPlace); }
  void TapRuvennaR(EventButton&) { TapRuvenna(RightIdol); }

  void TapRuvenna(LogicFlags idol) {
    SoundManager::Play("wood");
    const int step = (Step(Position(idol)) + 1) % 4;
    Data().SaveFlagStatus(idol, LogicStatus{step == 0 ? 0 : RuvennaStatusL + step - 1});
    bool solved = true;
    for (size_t place = 0; place < Idols.size(); ++place)
      solved = solved && Holds(Idols[place], Answer[place]);
    if (solved) {
      SoundManager::Play("correct");
      Data().SaveFlagStatus(IdolsSolved, LogicStatus::Clear);
    }
    UpdateScreen();
  }

  void UpdateScreen() override {
    Tobbrin_06_Manager::UpdateScreen();
    SetShown(useParam.UseButton, not Used(CentreIdol));
    const bool turning = Used(CentreIdol) and not Clear(IdolsSolved);
    SetShown(ruvennaLButton, turning);
    SetShown(ruvennaCButton, turning);
    SetShown(ruvennaRButton, turning);
  }

  UseParam useParam;
  EventButton* ruvennaLButton = nullptr;
  EventButton* ruvennaCButton = nullptr;
  EventButton* ruvennaRButton = nullptr;
};

// The wall of creepers at the jungle's edge: the knife cuts a way through once, and is kept.
class Tobbrin_07_01_Manager final : public UseRoom {
  void Read(Settings& settings) override {
    UseRoom::Read(settings);
    settings.Required("destRoom", destRoom);
  }

  void UpdateScreen() override {
    UseRoom::UpdateScreen();
    if (Clear(CreepersCut)) SetShown(useParam.UseButton, true);
  }

  // The first cut is saved, so that the way stays open with nothing in hand, whatever the bar holds later.
  void UseItem(EventButton& tapped) override {
    if (not Clear(CreepersCut)) {
      if (ItemManager::Instance().GetSelectedItem() != useParam.ItemType) return;
      Data().SaveFlagStatus(CreepersCut, LogicStatus::Clear);
    }
    SoundManager::Play(tapped.ClickSound());
    MoveTo(destRoom);
  }

  Room* destRoom = nullptr;
};

// The carved stone in the clearing, with three fruit dials. The plaque that told them goes into its slot.
class Tobbrin_07_02_01_Manager final : public RoomGetItemAfterLogicManager {
  void Correct() override {
    RoomGetItemAfterLogicManager::Correct();
    ItemManager::Instance().RemoveItem(Plaque);
  }
};

// The spring: a hollow stump beside it, in which a float box rises once it is filled.
class Tobbrin_08_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("imgBox", imgBox);
    settings.Required("sprItemOn", sprItemOn);
    settings.Required("sprItemOff", sprItemOff);
  }

  void UpdateScreen() override {
    SetShown(imgBox, Used(WaterBottle));
    if (Used(WaterBottle)) {
      imgBox->picture = AssetManager::Instance().GetSprite(Got(CentreIdol) ? sprItemOff : sprItemOn);
    }
  }

  Image* imgBox = nullptr;
  SpriteName sprItemOn;
  SpriteName sprItemOff;
};

// The bamboo spout of the spring: the empty bottle held under it fills.
class Tobbrin_PourWater final : public Component {
  void Offer(Operations& operations) override {
    operations["ClickPourWater"] = [] { ClickPourWater(); };
  }

  static void ClickPourWater() {
    if (ItemManager::Instance().GetSelectedItem() != EmptyBottle) return;
    if (!ItemManager::Instance().Exchange({WaterBottle}, {EmptyBottle})) return;
    SoundManager::Play("water");
  }
};

// The big clam in the rock pool opens to a tap, and shuts again when the player steps back.
class Tobbrin_Shell_Manager final : public BaseRoom {
  void Read(Settings& settings) override {
    settings.Required("openImage", openImage);
    settings.Required("closeImage", closeImage);
    settings.Required("eventButton", eventButton);
  }

  void OnActivate() override {
    isOpen = false;
    UpdateScreen();
    AddClickHandler(eventButton, &Tobbrin_Shell_Manager::OpenShell);
  }

  void OpenShell(EventButton& tapped) {
    SoundManager::Play(tapped.ClickSound());
    isOpen = !isOpen;
    UpdateScreen();
  }

  void UpdateScreen() override { SetPicture(isOpen ? openImage : closeImage); }

  SpriteName openImage;
  SpriteName closeImage;
  EventButton* eventButton = nullptr;
  bool isOpen = false;
};

}  // namespace

void AddInlandViews(ComponentTable& table) {
  table.Add<Tobbrin_06_Manager, Tobbrin_06_01_Manager, Tobbrin_07_01_Manager, Tobbrin_07_02_01_Manager,
            Tobbrin_08_Manager, Tobbrin_PourWater, Tobbrin_Shell_Manager>();
}

}  // namespace brockwen::tobbrin
