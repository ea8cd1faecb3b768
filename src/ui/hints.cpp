// What a rewarded advertisement pays for: a hint, or a word of thanks.

#include "ads/admob_manager.h"
#include "core/game_manager.h"
#include "core/original_manager.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/components.h"

namespace brockwen {
namespace {

// Ids for TextManager::Get. This one serves both the hint dialog and the support dialog when no
// reward was earned.
constexpr int NoRewardText = 18;
constexpr int ThanksText = 44;

// Opens on a question; its second page tells the hint, or why there is none.
class HintDialog final : public Component {
 public:
  // The first id is the hint and a second, if there is one, its answer: {7} shows text 7 alone,
  // {7, 9} also offers text 9. An empty list makes at(0) throw, so there must be at least one id.
  void ShowHint() {
    const std::vector<int> ids = GameManager::Instance().OriginalManager().showHintMessage();
    hintText->SetText(TextManager::Get(ids.at(0)));
    answerText->SetText(ids.size() > 1 ? TextManager::Get(ids[1]) : "");
    // Decided by the text, not by the number of ids, so an answer whose text is empty gets no
    // button either.
    OfferAnswer(!answerText->Text().empty());
    openWalkThroughtButton->SetActive(!walkthroughURL.empty());
    showHintUI();
  }

  // Uses the same page as ShowHint, but turns off both the answer and the walkthrough button,
  // since the page may still be set up from an earlier hint.
  void ShowError() {
    hintText->SetText(TextManager::Get(NoRewardText));
    OfferAnswer(false);
    openWalkThroughtButton->SetActive(false);
    showHintUI();
  }

 private:
  static constexpr float CloseBesideAnswer = 180;
  static constexpr float SecondsToReadWalkthrough = 300;

  void Read(Settings& settings) override {
    settings.Required("confirmHintUI", confirmHintUI);
    settings.Required("hintUI", hintUI);
    settings.Required("hintText", hintText);
    settings.Required("answerText", answerText);
    settings.Required("answerButton", answerButton);
    settings.Required("closeButton", closeButton);
    settings.Required("openWalkThroughtButton", openWalkThroughtButton);
    settings.Optional("walkthroughURL", walkthroughURL);
  }

  void Offer(Operations& operations) override {
    operations["ShowWalkthrough"] = [this] { ShowWalkthrough(); };
  }

  // Each opening starts again at the question. The answer is hidden here because HintAnswerButton
  // may have revealed it last time, and ShowHint sets its text without hiding it.
  void OnActivate() override {
    confirmHintUI->SetActive(true);
    hintUI->SetActive(false);
    answerText->Object().SetActive(false);
    openWalkThroughtButton->SetActive(false);
  }

  void showHintUI() {
    confirmHintUI->SetActive(false);
    hintUI->SetActive(true);
  }

  void OfferAnswer(bool offered) {
    answerButton->SetActive(offered);
    // The close button makes room for the answer button, and sits at 0 when it is alone.
    closeButton->transform.origin.x = offered ? CloseBesideAnswer : 0;
  }

  // Coming back from the browser is not to be greeted with an advertisement.
  void ShowWalkthrough() {
    SoundManager::Play("button");
    // Set before the address is opened, so that the block already holds when the player leaves the
    // game.
    AdmobManager::Instance().BlockAppOpenAdForSeconds(SecondsToReadWalkthrough);
    Engine::Current().platform.device.OpenAddress(walkthroughURL);
  }

  SceneObject* confirmHintUI = nullptr;
  SceneObject* hintUI = nullptr;
  Label* hintText = nullptr;
  Label* answerText = nullptr;
  SceneObject* answerButton = nullptr;
  SceneObject* closeButton = nullptr;
  SceneObject* openWalkThroughtButton = nullptr;
  std::string walkthroughURL;  // Empty for no walkthrough button.
};

class HintButton final : public Button {
 public:
  // Changes whether the button takes taps; hintImage is not touched here.
  void SetEnabled(bool enabled) { interactable = enabled; }

 private:
  void Read(Settings& settings) override { settings.OwnUnlessSet("hintImage", hintImage); }
  void OnStart() override { setDisplay(); }
  void setDisplay() { hintImage->enabled = true; }

  void OnClicked() override {
    SoundManager::Play("button");
    GameManager::Instance().ShowHintDialog();
  }

  Image* hintImage = nullptr;
};

// Shows a rewarded advertisement, and hears how it ended unless its scene has gone by then.
class RewardedButton : public Button {
  // Called for both outcomes: false means that the advertisement ended without a reward, and the
  // player still has to be told something.
  virtual void OnAdvertisementEnded(bool rewarded) = 0;

  // Final, so that derived buttons decide only what follows the advertisement, not how it is
  // started.
  void OnClicked() final {
    SoundManager::Play("button");
    AdmobManager::Instance().ShowRewarded(
        WhileAlive([this](bool rewarded) { OnAdvertisementEnded(rewarded); }));
  }
};

// Leads from the dialog's question to its second page. Nothing changes on the dialog until the
// advertisement has ended, and then one of the two calls turns the page.
class HintYesButton final : public RewardedButton {
  void Read(Settings& settings) override { settings.Required("hintDialog", hintDialog); }

  void OnAdvertisementEnded(bool rewarded) override {
    if (rewarded) {
      hintDialog->ShowHint();
    } else {
      hintDialog->ShowError();
    }
  }

  HintDialog* hintDialog = nullptr;
};

// Only reveals the label. ShowHint has filled it beforehand, and offers this step only if there is
// text to reveal.
class HintAnswerButton final : public Button {
  void Read(Settings& settings) override { settings.Required("answerText", answerText); }

  void OnClicked() override {
    SoundManager::Play("button");
    answerText->Object().SetActive(true);
  }

  Label* answerText = nullptr;
};

// For players who watch an advertisement only to support the game.
class AdsYesButton final : public RewardedButton {
  void Read(Settings& settings) override {
    settings.Required("confirmDialog", confirmDialog);
    settings.Required("resultDialog", resultDialog);
    settings.Required("resultText", resultText);
  }

  void OnAdvertisementEnded(bool rewarded) override {
    // Both outcomes open the same result dialog and differ only in the text, which is set before
    // the dialog appears.
    resultText->SetText(TextManager::Get(rewarded ? ThanksText : NoRewardText));
    confirmDialog->SetActive(false);
    resultDialog->SetActive(true);
  }

  SceneObject* confirmDialog = nullptr;
  SceneObject* resultDialog = nullptr;
  Label* resultText = nullptr;
};

}  // namespace

void AddHintComponents(ComponentTable& table) {
  table.Add<HintDialog, HintButton, HintYesButton, HintAnswerButton, AdsYesButton>();
}

}  // namespace brockwen
