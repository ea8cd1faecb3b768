/*
 * Draws a view's picture from ordered rules, ties its buttons to handlers while it is active, and
 * plays timed picture sequences. The picture a redraw settles on then decides, through ShowWith,
 * which buttons show. A sequence hides the interface and finishes with an ending that redraws the
 * view or changes room.
 */
#include "games/brannow/view.h"

#include "core/asset_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/widgets/image.h"

namespace brockwen::brannow {

void BrannowView::SetPicture(const SpriteName& name) {
  Image* image = Object().Find<Image>();
  if (!image) throw SceneError(Object().Path() + " has a view of Kulmora, but is no view.");
  image->picture = AssetManager::Instance().GetSprite(name);
}

const SpriteName& BrannowView::SetPicture(std::initializer_list<PictureRule> rules,
                                          const SpriteName& otherwise) {
  // Order is priority: with Coin and Juice both used, a list with Coin first gives the coin
  // picture.
  const auto rule = std::ranges::find(rules, true, &PictureRule::applies);
  const SpriteName& chosen = rule == rules.end() ? otherwise : rule->picture;
  SetPicture(chosen);
  return chosen;
}

void BrannowView::Listen(ItemGotButton* button, std::function<void()> handler) {
  // Held until OnDeactivate clears the list, so a view has to listen again at each activation.
  if (button) subscriptions.push_back(button->Clicked.Subscribe(std::move(handler)));
}

void BrannowView::Listen(ItemUsedButton* button, std::function<void()> handler) {
  if (button) subscriptions.push_back(button->Clicked.Subscribe(std::move(handler)));
}

void BrannowView::Listen(EventButton* button, std::function<void(EventButton&)> handler) {
  if (button) subscriptions.push_back(button->Clicked.Subscribe(std::move(handler)));
}

void BrannowView::PlayFrames(const Frames& frames, SceneObject* hidden, std::function<void()> ending) {
  StartRoutine(FrameRoutine(frames, hidden, std::move(ending)));
}

void BrannowView::PlayFramesThenMove(const Frames& frames, SceneObject* hidden, Room* destination) {
  PlayFrames(frames, hidden, [destination] { RoomManager::Instance().MoveRoom(*destination); });
}

// Frames come by value so the coroutine keeps its own copy across the waits.
Routine BrannowView::FrameRoutine(Frames frames, SceneObject* hidden, std::function<void()> ending) {
  GameManager::Instance().HideUI();
  SetShown(hidden, false);
  for (const SpriteName& frame : frames) {
    SetPicture(frame);
    // The last frame is held too: three frames take 1.5 game seconds.
    co_await GameSeconds(0.5);
  }
  GameManager::Instance().ShowUI();
  // Nothing here shows `hidden` again; that is left to the ending.
  ending();
}

void BrannowView::PlaySound(const EventButton& tapped) { SoundManager::Play(tapped.ClickSound()); }

void ShowWith(SceneObject* object, const SpriteName& chosen, const SpriteName& picture) {
  SetShown(object, chosen == picture);
}

void ShowWith(Component* button, const SpriteName& chosen, const SpriteName& picture) {
  SetShown(button, chosen == picture);
}

}  // namespace brockwen::brannow
