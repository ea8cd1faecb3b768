/*
 * Builds a looping sequence that raises the opacity of the caption's letters in turn.
 */
#include "menu/loading_text.h"

#include "engine/tween.h"
#include "engine/widgets/label.h"

namespace brockwen {
namespace {

constexpr float PauseSeconds = 0.5f;
// With ten letters, one round takes 0.5 + 10 × 0.1 + 0.5 = 2 seconds.
constexpr float LetterSeconds = 0.1f;

}  // namespace

void LoadingText::Read(Settings& settings) { settings.OwnUnlessSet("clearText", clearText); }

void LoadingText::OnActivate() {
  clearText->color.a = 0;
  clearText->ResetCharacters();
  StartRoutine(SpellOut(), RoutineKind::Ambient);
}

Routine LoadingText::SpellOut() {
  // At the first opening, the caption gets its text only later in this frame.
  co_await EndOfFrame();

  Sequence sequence;
  sequence.AppendInterval(PauseSeconds);
  for (int index = 0; index < clearText->CharacterCount(); ++index) {
    // The index is captured by value, because the step runs after this loop has moved on.
    sequence.Append(
        {LetterSeconds, [this, index](float alpha) { clearText->Character(index).alpha = alpha; }});
  }
  sequence.AppendInterval(PauseSeconds);
  co_await Sequence::Loop(std::move(sequence));
}

}  // namespace brockwen
