/*
 * Gives the numbered items and flags the names that the game's code uses, and declares the
 * functions that register its classes. The names are compile-time aliases, so a test on a name is
 * a test on the number behind it.
 */
#pragma once

// Kulmora: a railway station's café on the evening of the last train, where a small furry kulmora lives in
// the station clock and trades at its own little counter.

#include "core/progress_types.h"

namespace brockwen {
class ComponentTable;
}

namespace brockwen::brannow {

// The numbers do not follow the order of play: LitMatch is Item029, yet it is needed before
// Hotcake, Item018.
inline constexpr auto PoleShaft = ItemTypes::Item001;
inline constexpr auto TrunkKey = ItemTypes::Item002;
inline constexpr auto Wrench = ItemTypes::Item003;
inline constexpr auto ClockKey = ItemTypes::Item004;
inline constexpr auto BoxKey = ItemTypes::Item005;
inline constexpr auto Scoop = ItemTypes::Item006;
inline constexpr auto Scissors = ItemTypes::Item007;
inline constexpr auto Parcel = ItemTypes::Item008;
inline constexpr auto CupboardKey = ItemTypes::Item009;
inline constexpr auto PoleHook = ItemTypes::Item010;
inline constexpr auto WheelEmblem = ItemTypes::Item011;
inline constexpr auto MountainEmblem = ItemTypes::Item012;
inline constexpr auto StarEmblem = ItemTypes::Item013;
inline constexpr auto Match = ItemTypes::Item014;
inline constexpr auto HookPole = ItemTypes::Item015;
inline constexpr auto Batter = ItemTypes::Item016;
inline constexpr auto Opener = ItemTypes::Item017;
inline constexpr auto Hotcake = ItemTypes::Item018;
inline constexpr auto OilCan = ItemTypes::Item019;
inline constexpr auto Handle = ItemTypes::Item020;
inline constexpr auto Glass = ItemTypes::Item021;
inline constexpr auto OpenOilCan = ItemTypes::Item022;
inline constexpr auto Bottle = ItemTypes::Item023;
inline constexpr auto OpenBottle = ItemTypes::Item024;
inline constexpr auto Juice = ItemTypes::Item025;
inline constexpr auto Hammer = ItemTypes::Item026;
inline constexpr auto Coin = ItemTypes::Item027;
inline constexpr auto Ticket = ItemTypes::Item028;
// A separate item from Match: the stove and the griddle test Used(LitMatch), so a match struck at
// the coals is also passed through the bar as LitMatch.
inline constexpr auto LitMatch = ItemTypes::Item029;
// The faces that only the zoomed view shows.
inline constexpr auto PoleShaftBack = ItemTypes::Item030;
// Replace is given the front faces even while a back is up.
inline constexpr auto WrenchBack = ItemTypes::Item031;
inline constexpr auto ParcelBack = ItemTypes::Item032;
inline constexpr auto OilCanBack = ItemTypes::Item033;

inline constexpr auto TopLockerSolved = LogicFlags::LogicFlag001;
inline constexpr auto CabinetSolved = LogicFlags::LogicFlag002;
inline constexpr auto BottomLockerSolved = LogicFlags::LogicFlag003;
inline constexpr auto DoorSolved = LogicFlags::LogicFlag004;
// The three slot flags record which emblem lies in a socket, not whether something is solved. From
// top to bottom they want the wheel, the mountain and the star.
inline constexpr auto TopSlot = LogicFlags::LogicFlag006;
inline constexpr auto MiddleSlot = LogicFlags::LogicFlag007;
inline constexpr auto BottomSlot = LogicFlags::LogicFlag008;
// Saved once the three sockets hold the right emblems; the dresser wall and the shelf then draw
// their doors unlocked.
inline constexpr auto CrestSolved = LogicFlags::LogicFlag009;
inline constexpr auto TinSolved = LogicFlags::LogicFlag010;

void AddComponents(ComponentTable& table);

// AddComponents calls these four, which lets the view classes stay local to their own source
// files.
void AddRoomKinds(ComponentTable& table);
void AddWaitingRoomViews(ComponentTable& table);
void AddKitchenViews(ComponentTable& table);
void AddCounterViews(ComponentTable& table);

}  // namespace brockwen::brannow
