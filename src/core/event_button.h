#pragma once

#include "core/progress_types.h"
#include "engine/event.h"
#include "engine/widgets/button.h"

namespace brockwen {

// The ordinary hotspot. It only reports the tap; the room that accepts it plays the sound.
class EventButton final : public Button {
 public:
  using ClickHandler = Event<EventButton&>::Handler;

  void Read(Settings& settings) override { settings.Optional("clickSound", clickSound); }
  void OnClicked() override { Clicked.Raise(*this); }
  const std::string& ClickSound() const { return clickSound; }

  Event<EventButton&> Clicked;

 private:
  SoundName clickSound;
};

// One button of an order puzzle.
class OrderLogicButton final : public Button {
 public:
  using ClickHandler = Event<OrderButtonTypes>::Handler;

  void Read(Settings& settings) override;
  void OnClicked() override;
  OrderButtonTypes ButtonType() const { return buttonType; }

  Event<OrderButtonTypes> Clicked;

 private:
  OrderButtonTypes buttonType = OrderButtonTypes::None;
  SoundName clickSound{"input"};
};

}  // namespace brockwen
