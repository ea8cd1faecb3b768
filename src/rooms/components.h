/*
 * Declares the call that adds the room components to a table.
 */
#pragma once

namespace brockwen {

class ComponentTable;

void AddRoomComponents(ComponentTable& table);

}  // namespace brockwen
