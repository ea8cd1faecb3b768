/*
 * Registers the core component types: managers, then items, rooms and buttons, then dials and
 * world parts. The last two groups have functions of their own, since their types cannot be named
 * here.
 */
#include "core/components.h"

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/logic_buttons.h"
#include "core/room_manager.h"
#include "core/text_manager.h"
#include "engine/component_table.h"

namespace brockwen {

void AddCoreComponents(ComponentTable& table) {
  table.Add<AssetManager, EscapeTextManager, DataManager, GameManager, ItemManager, RoomManager>();
  table.Add<ItemButton, ItemDialog, ItemDialogCloseButton, Room, ZoomButton>();
  table.Add<EventButton, OrderLogicButton, LogicCheckBaseButton>();
  AddDials(table);
  AddWorldComponents(table);
}

}  // namespace brockwen
