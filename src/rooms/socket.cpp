/*
 * Keeps an item in a flag by saving the item's number as the flag's status, and swaps it with the
 * bar on a tap.
 */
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
  const ItemTypes lying = ItemInSocket(socket);
  const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
  const bool lays = selected != ItemTypes::Item001 && std::ranges::count(fitting, selected) > 0;
  // Nothing to lay and nothing to take back, so the tap changes nothing.
  if (!lays && data.GetFlagStatus(socket) == LogicStatus::None) return false;
  // Both directions go in one Exchange, and the flag is saved only if it succeeds; otherwise an
  // item could be lost or doubled.
  if (!ItemManager::Instance().Exchange({lying}, {lays ? selected : ItemTypes::None})) return false;
  data.SaveFlagStatus(socket, lays ? static_cast<LogicStatus>(selected) : LogicStatus::None);
  return true;
}

}  // namespace brockwen
