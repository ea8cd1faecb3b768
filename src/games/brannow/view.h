#pragma once

// The make of this game's views. Each is a plain component on its view: it draws the view's picture from the
// saved progress, and hears of the takes and uses that the scene's own item buttons have already done.

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/condition.h"
#include "core/event_button.h"
#include "core/room_manager.h"
#include "rooms/item_buttons.h"

namespace brockwen::brannow {

class BrannowView : public Component {
 public:
  virtual void UpdateScreen() = 0;

 protected:
  using Frames = std::vector<SpriteName>;
  // For frames that put nothing away.
  static constexpr SceneObject* NoButton = nullptr;

  struct PictureRule {
    bool applies;
    const SpriteName& picture;
  };

  void OnActivate() override { UpdateScreen(); }
  void OnDeactivate() override { subscriptions.clear(); }

  void SetPicture(const SpriteName& name);
  // Shows the picture of the first rule that applies, else `otherwise`, and tells which it was.
  const SpriteName& SetPicture(std::initializer_list<PictureRule> rules, const SpriteName& otherwise);

  // Each skips a missing button, and ends on deactivation.
  void Listen(ItemGotButton* button, std::function<void()> handler);
  void Listen(ItemUsedButton* button, std::function<void()> handler);
  void Listen(EventButton* button, std::function<void(EventButton&)> handler);
  // Any other event, such as a change of the saved progress.
  void Listen(Event<>& event, std::function<void()> handler) {
    subscriptions.push_back(event.Subscribe(std::move(handler)));
  }
  // Redraws after the button's take or use.
  void Redraw(ItemGotButton* button) {
    Listen(button, [this] { UpdateScreen(); });
  }
  void Redraw(ItemUsedButton* button) {
    Listen(button, [this] { UpdateScreen(); });
  }

  // The frames, with the interface hidden and `hidden` put away, then `ending`. Whatever the frames stand for
  // is saved before they start.
  void PlayFrames(const Frames& frames, SceneObject* hidden, std::function<void()> ending);
  void PlayFramesThenMove(const Frames& frames, SceneObject* hidden, Room* destination);
  void PlayFramesThenRedraw(const Frames& frames, SceneObject* hidden) {
    PlayFrames(frames, hidden, [this] { UpdateScreen(); });
  }
  // The same, putting away a button.
  void PlayFramesThenMove(const Frames& frames, Component* hidden, Room* destination) {
    PlayFramesThenMove(frames, ObjectOf(hidden), destination);
  }
  void PlayFramesThenRedraw(const Frames& frames, Component* hidden) {
    PlayFramesThenRedraw(frames, ObjectOf(hidden));
  }

  static void PlaySound(const EventButton& tapped);
  static SceneObject* ObjectOf(Component* component) { return component ? &component->Object() : nullptr; }

 private:
  Routine FrameRoutine(Frames frames, SceneObject* hidden, std::function<void()> ending);

  std::vector<Subscription> subscriptions;
};

// Shown exactly when the picture just chosen is that one.
void ShowWith(SceneObject* object, const SpriteName& chosen, const SpriteName& picture);
void ShowWith(Component* button, const SpriteName& chosen, const SpriteName& picture);

}  // namespace brockwen::brannow
