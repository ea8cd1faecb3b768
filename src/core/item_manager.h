#pragma once

#include <initializer_list>
#include <vector>

#include "core/progress_types.h"
#include "core/singleton_component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace brockwen {

// One slot of the bar. The first tap selects its item, the second opens it in the zoomed view, the third
// closes it.
class ItemButton final : public Button {
 public:
  enum class ButtonStatus { None = 0, Selected = 1, Zoomed = 2 };

  void Read(Settings& settings) override;
  void OnClicked() override;

  void SetItem(ItemTypes pType);
  void SetStatus(ButtonStatus pStatus);
  ItemTypes GetItemType() const { return type; }
  ButtonStatus GetStatus() const { return status; }

 private:
  Image* itemImage = nullptr;
  Image* buttonImage = nullptr;
  Picture selectedSprite;
  Picture normalSprite;
  SoundName clickSound{"item"};
  ItemTypes type = ItemTypes::None;
  ButtonStatus status = ButtonStatus::None;
};

// The item bar: the only place where items come and go.
class ItemManager final : public SceneSingleton<ItemManager> {
 public:
  static constexpr int MAX_ITEM_NUM = 6;

  void Read(Settings& settings) override;

  // Into the first empty slot, unless it is in the bar already. A full bar logs an error and stays as it is.
  void AddItem(ItemTypes type);
  // Leaves a gap, and the item Used. Does nothing when it is not in the bar.
  void RemoveItem(ItemTypes type);
  bool HaveItem(ItemTypes type) const { return SlotOf(type) >= 0; }
  bool IsFull() const { return SlotOf(ItemTypes::None) < 0; }
  // Whether what comes fits in the six slots once what leaves has gone. A carried item needs no slot, one
  // that is not carried frees none, and None is no item.
  bool HasRoom(std::initializer_list<ItemTypes> coming, std::initializer_list<ItemTypes> leaving = {}) const;
  // What leaves goes, Used, and what comes takes the first free slots; or, when it does not fit, nothing
  // changes. Every step that gives items back uses this, and plays no sound and no frames when it fails.
  bool Exchange(std::initializer_list<ItemTypes> coming, std::initializer_list<ItemTypes> leaving = {});
  // An item that is open in the zoomed view is not selected.
  ItemTypes GetSelectedItem() const;
  void SelectItem(ItemButton& selectedButton);

  Picture GetItemImage(ItemTypes type) const;
  void ResetItemButtons();
  void ResetItemStatus();

 private:
  int SlotOf(ItemTypes type) const;

  std::vector<ItemButton*> itemButtons;
  std::vector<std::string> itemImages;  // By item number; the packer fills it from the scene's `items`.
};

}  // namespace brockwen
