#include <optional>

#include "ads/admob_manager.h"
#include "core/data_manager.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "platform/services/review_service.h"
#include "ui/components.h"

namespace brockwen {
namespace {

// Cheers with a caption that bounces letter by letter, and now and then asks the store for a review.
class ClearDialog final : public Component {
  static constexpr float BounceHeight = 40;
  static constexpr float BounceSeconds = 0.6f;
  static constexpr float SecondsBetweenLetters = 0.06f;
  static constexpr int OpeningsPerReview = 6;
  static constexpr float SecondsToReview = 180;

  void Read(Settings& settings) override { settings.Required("clearText", clearText); }

  void OnActivate() override {
    clearText->ResetCharacters();
    StartRoutine(Bounce(), RoutineKind::Ambient);

    DataManager& data = DataManager::Instance();
    int openings = std::min(data.LoadReviewCount(), OpeningsPerReview) + 1;
    if (openings >= OpeningsPerReview) {
      RequestReview();
      AdmobManager::Instance().BlockAppOpenAdForSeconds(SecondsToReview);
      openings = 0;
    }
    data.SaveReviewCount(openings);
  }

  // Stops where it stands when the dialog closes.
  Routine Bounce() {
    // On the first opening the caption gets its text only after this step.
    if (clearText->Text().empty()) co_await NextFrame();
    Sequence sequence;
    for (int letter = 0; letter < clearText->CharacterCount(); ++letter) {
      const auto lift = [this, letter](float t) {
        clearText->Character(letter).offset.y = -BounceHeight * t;
      };
      sequence.Join({BounceSeconds, lift, OutFlash, SecondsBetweenLetters * static_cast<float>(letter)});
    }
    co_await Sequence::Loop(std::move(sequence));
  }

  // The store decides whether its form is shown; a refusal is nothing to report.
  void RequestReview() {
    ReviewService& review = *Engine::Current().platform.services.review;
    review.Request(WhileAlive([this, &review](const std::optional<std::string>& ticket) {
      if (ticket && Object().IsActive()) review.Launch(*ticket, [] {});
    }));
  }

  Label* clearText = nullptr;
};

}  // namespace

void AddClearDialog(ComponentTable& table) { table.Add<ClearDialog>(); }

}  // namespace brockwen
