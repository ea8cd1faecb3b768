// A game's title screen, the three ways from it into the game, and the way back.

#include "ads/admob_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "engine/widgets/button.h"
#include "ui/components.h"

namespace brockwen {
namespace {

class TitleManager final : public SceneSingleton<TitleManager> {
 public:
  void ShowTitle() {
    title->SetActive(true);
    HideResetDialog();
  }
  void HideTitle() { title->SetActive(false); }
  void ShowResetDialog() { resetDialog->SetActive(true); }
  void HideResetDialog() { resetDialog->SetActive(false); }

 private:
  void Read(Settings& settings) override {
    settings.Required("title", title);
    settings.Required("resetDialog", resetDialog);
  }

  void Offer(Operations& operations) override {
    operations["HideResetDialog"] = [this] { HideResetDialog(); };
  }

  void OnStart() override { ShowTitle(); }

  SceneObject* title = nullptr;
  SceneObject* resetDialog = nullptr;  // Lies inside the title, and so is hidden with it.
};

void EnterGame() {
  TitleManager::Instance().HideTitle();
  GameManager::Instance().ShowGame();
}

// Asks first when there is progress to lose.
class StartButton final : public Button {
  void OnClicked() override {
    SoundManager::Play("button");
    DataManager& data = DataManager::Instance();
    if (data.LoadGameStarted()) {
      TitleManager::Instance().ShowResetDialog();
      return;
    }
    data.SaveGameStarted(true);
    EnterGame();
  }
};

class ContinueButton final : public Button {
  void OnClicked() override {
    SoundManager::Play("button");
    DataManager& data = DataManager::Instance();
    if (!data.LoadGameStarted()) data.SaveGameStarted(true);
    EnterGame();
  }
};

class ResetYesButton final : public Button {
  void OnClicked() override {
    SoundManager::Play("button");
    DataManager::Instance().ResetData();
    EnterGame();
  }
};

// The game stays as it is under the interstitial, until that has closed.
class HomeButton final : public Button {
  void OnClicked() override {
    SoundManager::Play("button");
    AdmobManager::Instance().ShowInterstitial(WhileAlive([] {
      TitleManager::Instance().ShowTitle();
      GameManager::Instance().HideGame();
      AdmobManager::Instance().ShowBanner();
    }));
  }
};

}  // namespace

void AddTitleComponents(ComponentTable& table) {
  table.Add<TitleManager, StartButton, ContinueButton, ResetYesButton, HomeButton>();
}

}  // namespace brockwen
