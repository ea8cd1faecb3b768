#include "rooms/socket.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/item_manager.h"

namespace brockwen {

ItemTypes ItemInSocket(LogicFlags socket) {
  const auto item = static_cast<ItemTypes>(DataManager::Instance().GetFlagStatus(socket));
  return IsRealItem(item) && item != ItemTypes::Item001 ? item : ItemTypes::None;
}

bool TapSocket(LogicFlags socket, std::span<const ItemTypes> fitting) {
  DataManager& data = DataManager::Instance();
  ItemManager& bar = ItemManager::Instance();
  const ItemTypes lying = ItemInSocket(socket);
  const ItemTypes selected = bar.GetSelectedItem();
  const bool lays = selected != ItemTypes::Item001 && std::ranges::count(fitting, selected) > 0;
  if (!lays && data.GetFlagStatus(socket) == LogicStatus::None) return false;

  if (lying != ItemTypes::None) {
    if (bar.IsFull() && !lays) return false;
    // In a full bar the lying item needs the very slot that the selected one leaves.
    if (bar.IsFull()) bar.RemoveItem(selected);
    bar.AddItem(lying);
  }
  data.SaveFlagStatus(socket, lays ? static_cast<LogicStatus>(selected) : LogicStatus::None);
  if (lays) bar.RemoveItem(selected);
  return true;
}

}  // namespace brockwen
