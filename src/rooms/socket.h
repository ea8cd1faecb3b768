#pragma once

#include <span>

#include "core/progress_types.h"

namespace brockwen {

// A socket (a plate, a hook, a slot) is a flag that holds the number of the item in it. Since 0 means empty,
// Item001 fits none.

// None when it is empty.
ItemTypes ItemInSocket(LogicFlags socket);

// A tap on a socket: what lies there goes back to the bar, and the selected item takes its place if it is one
// that fits. What lies there stays when the bar has no room for it. Tells whether anything changed.
bool TapSocket(LogicFlags socket, std::span<const ItemTypes> fitting);

}  // namespace brockwen
