#pragma once

#include <initializer_list>
#include <vector>

#include "core/condition.h"
#include "core/logic_buttons.h"
#include "core/params.h"
#include "core/room_manager.h"
#include "rooms/answer_sheet.h"

namespace brockwen {

// The behaviour of a view: it draws the view from the saved progress, and turns taps into progress.
// It keeps none of its own. What it subscribes on activation ends by itself on deactivation.
class BaseRoom : public Component, public TellsAnswers {
 public:
  // A view whose lock's answer is a constant of its code tells it here, for the game checks.
  void TellAnswers(AnswerSheet& /*sheet*/) const override {}

 protected:
  struct PictureRule {
    bool applies;
    const SpriteName& picture;
  };

  void OnActivate() override { UpdateScreen(); }
  void OnDeactivate() override;
  virtual void UpdateScreen() = 0;

  void SetPicture(const SpriteName& name);
  // Shows the picture of the first rule that applies, else `otherwise`, and tells which it was.
  const SpriteName& SetPicture(std::initializer_list<PictureRule> rules, const SpriteName& otherwise);

  // A missing button is skipped.
  virtual void AddClickHandler(EventButton* button, EventButton::ClickHandler handler);
  virtual void RemoveClickHandler(EventButton* button);
  template <class Self>
  void AddClickHandler(EventButton* button, void (Self::*handler)(EventButton&)) {
    AddClickHandler(button,
                    [this, handler](EventButton& tapped) { (static_cast<Self*>(this)->*handler)(tapped); });
  }
  // Resets the lock's dials if they are due, and hears of its solving. A missing button is skipped.
  void AddCorrectHandler(LogicCheckBaseButton* button, LogicCheckBaseButton::CorrectHandler handler);
  // For any other event.
  void KeepWhileShown(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

  // Starts DoAnimation on this room.
  void Animate(const AnimeParam& animeParams, SceneObject* inputUI = nullptr);
  // The same, to the sound of the button that was tapped.
  void Animate(const AnimeParam& animeParams, const EventButton& tapped);
  // With no frames, both hooks run at once and the interface is not touched.
  virtual Routine DoAnimation(const AnimeParam& animeParams, SceneObject* inputUI);
  virtual Routine DoAnimeWithoutHide(const AnimeParam& animeParams);
  virtual void OnAnimeStart() {}
  virtual void OnAnimeEnd() { UpdateScreen(); }

  virtual void ClickGetButton(const GetParam& param, EventButton& eventButton);
  // With any item but the record's selected, nothing happens and nothing sounds.
  virtual void ClickUseButton(const UseParam& param, EventButton& eventButton);
  // Whether the record's item is selected; if so it leaves the bar and sets its flag, as the record says.
  virtual bool UsedItem(const UseParam& param);
  // All of a use but its animation: UsedItem, the sound, and what it hands out. Tells whether it happened.
  bool TryUse(const UseParam& param, EventButton& eventButton);

  // The button's sound, and the flag saved as Clear.
  static void ClearFlag(LogicFlags flag, const EventButton& eventButton);
  static void MoveTo(Room* destination);
  Image& RoomImage() const;

 private:
  std::vector<std::pair<EventButton*, Subscription>> clickHandlers;
  std::vector<Subscription> subscriptions;
};

}  // namespace brockwen
