#pragma once

#include "core/progress_types.h"
#include "engine/event.h"
#include "engine/widgets/button.h"

namespace brockwen {

// When that item is selected: takes it out of the bar if asked to, clears the flag unless it is None, and
// returns true.
bool UseSelectedItem(ItemTypes item, bool removeItem, LogicFlags usedFlag);

// A hotspot that does the take by itself, and then tells of it. With a full bar it takes nothing and raises
// nothing.
class ItemGotButton final : public Button {
 public:
  using ClickHandler = Event<>::Handler;

  void Read(Settings& settings) override;
  void OnClicked() override;

  Event<> Clicked;

 private:
  ItemTypes item = ItemTypes::None;
  SoundName clickSound;
};

// A hotspot that does the use by itself, and then tells of it. A refused use raises nothing.
class ItemUsedButton final : public Button {
 public:
  using ClickHandler = Event<>::Handler;

  void Read(Settings& settings) override;
  void OnClicked() override;

  Event<> Clicked;

 private:
  ItemTypes item = ItemTypes::None;
  bool removeItem = true;
  LogicFlags usedFlag = LogicFlags::None;
  SoundName clickSound;
};

}  // namespace brockwen
