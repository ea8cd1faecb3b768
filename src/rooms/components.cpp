/*
 * Fills the component table with the rooms' component types, passed as template arguments, which
 * is why the headers that define them are included here.
 */
#include "rooms/components.h"

#include "engine/component_table.h"
#include "rooms/anime_rooms.h"
#include "rooms/get_rooms.h"
#include "rooms/item_buttons.h"
#include "rooms/logic_rooms.h"
#include "rooms/move_rooms.h"
#include "rooms/order_lock.h"
#include "rooms/sort_rooms.h"
#include "rooms/two_step_rooms.h"
#include "rooms/use_rooms.h"

namespace brockwen {

void AddRoomComponents(ComponentTable& table) {
  // These are the concrete views of get_rooms.h. BaseRoom is absent, since its UpdateScreen is
  // pure virtual and it cannot be created by itself.
  table.Add<GetRoom, GetAfterLogicRoom, GetAfterOpenRoomManager, GetAndLogicRoom,
            RoomGetItemAfterLogicManager, RoomGetItemImageManager, MoveAfterGetRoom>();
  table.Add<UseRoom, EndingRoom, RoomUseItemImageManager, UseAfterLogicRoom, UseAfterTalkManager,
            UseAndLogicRoom, FlagAfterUseRoom, EventAfterUseRoom>();
  table.Add<GetAfterUseRoom, UseAfterGetManager, UseAfterUseRoom>();
  table.Add<MoveAfterLogicRoom, LogicMultiRoom, LogicSingleRoom, MoveAfterOrderLogicRoom>();
  table.Add<GetAfterOrderLockRoom, SelfCheckingOrderLockRoom>();
  table.Add<MoveAfterAnimeRoom, MoveAfterUseRoom, MoveAfterUseAfterTalkRoom, DoorAfterLogicRoom,
            DoorAfterUseRoom, DoorAfterUseRoom2Manager>();
  // NoChangeRoom belongs here too, though it derives straight from Component and not from
  // BaseRoom.
  table.Add<AnimeAfterTapRoom, AnimeAfterTapRoomNew, AnimeRoomManager, NoChangeRoom>();
  table.Add<SortRoom, GetAfterSortRoom, MoveAfterSortRoom>();
  table.Add<ItemGotButton, ItemUsedButton>();
}

}  // namespace brockwen
