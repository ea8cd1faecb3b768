/*
 * Names the item slots and progress flags that the dialog, the hint table and the views share.
 * AddComponents registers the dialog and the hint table, then calls AddViews for the rooms.
 */
#pragma once

// Brindlow: a conjurer's dressing room. Its chart is in content/games/brindlow/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::gleddon {

inline constexpr auto DoorKey = ItemTypes::Item001;
inline constexpr auto StarKey = ItemTypes::Item002;
inline constexpr auto Coin = ItemTypes::Item003;
inline constexpr auto MoonKey = ItemTypes::Item004;
// Stays in the bar however often it is laid on the photograph; taking the little dove removes it.
inline constexpr auto Lens = ItemTypes::Item005;
inline constexpr auto Wrench = ItemTypes::Item006;
inline constexpr auto TorchHead = ItemTypes::Item007;
inline constexpr auto TorchHandle = ItemTypes::Item008;
inline constexpr auto Torch = ItemTypes::Item009;
inline constexpr auto Playbill = ItemTypes::Item010;
inline constexpr auto OpenPlaybill = ItemTypes::Item011;
inline constexpr auto BigDove = ItemTypes::Item012;
inline constexpr auto SmallDove = ItemTypes::Item013;
inline constexpr auto HeartKey = ItemTypes::Item014;

inline constexpr auto DrawerSolved = LogicFlags::LogicFlag001;
// Saved once the hats are tapped 4, 2, 1, 3 with OpenPlaybill got. Tapping 4, 2, 4 leaves the
// count at 0, so 4 must be tapped again.
inline constexpr auto HatsSolved = LogicFlags::LogicFlag002;
inline constexpr auto StarBoxSolved = LogicFlags::LogicFlag004;
inline constexpr auto SafeSolved = LogicFlags::LogicFlag005;
inline constexpr auto BulbsSolved = LogicFlags::LogicFlag006;
inline constexpr auto MoonBoxSolved = LogicFlags::LogicFlag007;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddViews(ComponentTable& table);

}  // namespace brockwen::gleddon
