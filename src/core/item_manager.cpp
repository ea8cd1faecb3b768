/*
 * Keeps the item bar in step with the saved progress. A slot has the same index in itemButtons and
 * in DataManager, so a change is saved under that index before the slot is redrawn, and
 * ResetItemButtons can rebuild the bar from it. Taps go from ItemButton to SelectItem, which moves
 * the slot through its statuses and opens or closes the view through GameManager.
 */
#include "core/item_manager.h"

#include <algorithm>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/log.h"

namespace brockwen {

using ButtonStatus = ItemButton::ButtonStatus;

void ItemButton::Read(Settings& settings) {
  settings.Required("itemImage", itemImage);
  settings.Required("selectedSprite", selectedSprite);
  settings.Required("normalSprite", normalSprite);
  settings.Optional("clickSound", clickSound);
  settings.Own(buttonImage);
}

void ItemButton::OnClicked() {
  SoundManager::Play(clickSound);
  ItemManager::Instance().SelectItem(*this);
}

// Also drops any selection. An empty slot shows no item and takes no taps, so SelectItem is not
// reached from it.
void ItemButton::SetItem(ItemTypes pType) {
  type = pType;
  itemImage->picture = ItemManager::Instance().GetItemImage(type);
  itemImage->enabled = interactable = type != ItemTypes::None;
  SetStatus(ButtonStatus::None);
}

void ItemButton::SetStatus(ButtonStatus pStatus) {
  status = pStatus;
  // Selected and Zoomed look the same in the bar.
  buttonImage->picture = status == ButtonStatus::None ? normalSprite : selectedSprite;
}

void ItemManager::Read(Settings& settings) {
  settings.Required("itemButtons", itemButtons);
  settings.Required("itemImages", itemImages);
  // ResetItemButtons walks MAX_ITEM_NUM slots by index without a bounds check, so the count must
  // match exactly.
  settings.Check(
      "itemButtons", [this] { return itemButtons.size() == MAX_ITEM_NUM; }, "the bar has six slots");
}

// Returns the first match, or -1. Asked for None it finds the first empty slot, which is how
// IsFull and AddItem use it.
int ItemManager::SlotOf(ItemTypes type) const {
  const auto found = std::ranges::find(itemButtons, type, &ItemButton::GetItemType);
  return found == itemButtons.end() ? -1 : static_cast<int>(found - itemButtons.begin());
}

void ItemManager::AddItem(ItemTypes type) {
  if (!IsRealItem(type)) return LogError("{} is not the number of an item.", static_cast<int>(type));
  // Tested before IsFull, so that adding an item already carried is no error even when the bar is
  // full.
  if (HaveItem(type)) return;
  // The logged name counts from one: the item with value 4 appears as Item005.
  if (IsFull())
    return LogError("The bar is full: there is no slot for Item{:03}.", static_cast<int>(type) + 1);
  const int slot = SlotOf(ItemTypes::None);
  DataManager::Instance().SaveBelongingItem(slot, type);
  DataManager::Instance().SaveItemStatus(type, ItemStatus::Belonging);
  itemButtons[slot]->SetItem(type);
}

// The other items keep their slots, and the gap is filled by the next AddItem that finds it first.
void ItemManager::RemoveItem(ItemTypes type) {
  if (!IsRealItem(type) || !HaveItem(type)) return;
  const int slot = SlotOf(type);
  DataManager::Instance().SaveBelongingItem(slot, ItemTypes::None);
  DataManager::Instance().SaveItemStatus(type, ItemStatus::Used);
  itemButtons[slot]->SetItem(ItemTypes::None);
}

// Builds the bar as it would be afterwards, without changing anything. With six items carried, two
// of them leaving and one new one coming, it counts 6 - 2 + 1 = 5 and answers yes. An item named
// twice in coming counts once.
bool ItemManager::HasRoom(std::initializer_list<ItemTypes> coming,
                          std::initializer_list<ItemTypes> leaving) const {
  std::vector<ItemTypes> after;
  for (const ItemButton* button : itemButtons) {
    const ItemTypes item = button->GetItemType();
    if (item != ItemTypes::None && std::ranges::count(leaving, item) == 0) after.push_back(item);
  }
  for (const ItemTypes item : coming) {
    if (IsRealItem(item) && std::ranges::count(after, item) == 0) after.push_back(item);
  }
  return after.size() <= MAX_ITEM_NUM;
}

bool ItemManager::Exchange(std::initializer_list<ItemTypes> coming,
                           std::initializer_list<ItemTypes> leaving) {
  if (!HasRoom(coming, leaving)) return false;
  // The room was checked for the whole exchange, so no step can stop halfway. Items leave first
  // because AddItem needs their slots to be empty already.
  for (const ItemTypes item : leaving) RemoveItem(item);
  for (const ItemTypes item : coming) {
    if (IsRealItem(item)) AddItem(item);
  }
  return true;
}

ItemTypes ItemManager::GetSelectedItem() const {
  const auto selected = std::ranges::find(itemButtons, ButtonStatus::Selected, &ItemButton::GetStatus);
  return selected == itemButtons.end() ? ItemTypes::None : (*selected)->GetItemType();
}

// The status before the tap decides. Tapping one slot three times gives Selected, Zoomed and then
// None, as HideItemDialog clears all slots.
void ItemManager::SelectItem(ItemButton& selectedButton) {
  switch (selectedButton.GetStatus()) {
    case ButtonStatus::Zoomed:
      GameManager::Instance().HideItemDialog();
      break;
    case ButtonStatus::Selected:
      // Clears a slot that was zoomed before, so that only the tapped one ends up Zoomed. It has
      // to come before SetStatus, or it would wipe the new status.
      ResetItemStatus();
      selectedButton.SetStatus(ButtonStatus::Zoomed);
      GameManager::Instance().ShowItemDialog(selectedButton.GetItemType());
      break;
    case ButtonStatus::None:
      // An open item stays open, so that the view can join the two.
      for (ItemButton* button : itemButtons) {
        if (button->GetStatus() == ButtonStatus::Selected) button->SetStatus(ButtonStatus::None);
      }
      selectedButton.SetStatus(ButtonStatus::Selected);
      break;
  }
}

Picture ItemManager::GetItemImage(ItemTypes type) const {
  if (type == ItemTypes::None) return {};
  const auto number = static_cast<std::size_t>(type);
  // A number past the end of itemImages must not be used as an index.
  return AssetManager::Instance().GetSprite(number < itemImages.size() ? itemImages[number] : "");
}

void ItemManager::ResetItemButtons() {
  for (int slot = 0; slot < MAX_ITEM_NUM; ++slot) {
    itemButtons[slot]->SetItem(DataManager::Instance().GetBelongingItem(slot));
  }
}

void ItemManager::ResetItemStatus() {
  for (ItemButton* button : itemButtons) button->SetStatus(ButtonStatus::None);
}

}  // namespace brockwen
