/*
 * Lets a hotspot take or use an item by itself, and raises Clicked only when that has worked. Both
 * buttons follow one path: try the change, return without sound or event if it is refused, then
 * play the sound and raise Clicked. A subscriber therefore runs after the bar and the flag have
 * been dealt with.
 */
#include "rooms/item_buttons.h"

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"

namespace brockwen {

bool UseSelectedItem(ItemTypes item, bool removeItem, LogicFlags usedFlag) {
  ItemManager& bar = ItemManager::Instance();
  if (bar.GetSelectedItem() != item) return false;
  if (removeItem) bar.RemoveItem(item);
  if (usedFlag != LogicFlags::None) DataManager::Instance().SaveFlagStatus(usedFlag, LogicStatus::Clear);
  return true;
}

void ItemGotButton::Read(Settings& settings) {
  settings.Required("item", item);
  settings.Optional("clickSound", clickSound);
}

void ItemGotButton::OnClicked() {
  // The bar is asked first, so that neither the sound nor the event can announce an item that was
  // not taken.
  if (!ItemManager::Instance().Exchange({item})) return;
  SoundManager::Play(clickSound);
  Clicked.Raise();
}

void ItemUsedButton::Read(Settings& settings) {
  settings.Required("item", item);
  settings.Optional("removeItem", removeItem);
  settings.Optional("usedFlag", usedFlag);
  settings.Optional("clickSound", clickSound);
}

void ItemUsedButton::OnClicked() {
  if (!UseSelectedItem(item, removeItem, usedFlag)) return;
  SoundManager::Play(clickSound);
  Clicked.Raise();
}

}  // namespace brockwen
