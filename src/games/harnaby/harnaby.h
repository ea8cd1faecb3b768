/*
 * Gives the generic item and flag slots the names that this game's rooms, phone dialog and hint
 * table share. A room saves a flag or uses an item, and another view reads it under the same name.
 * Each name needs a slot of its own, since two names on one slot would be the same item or flag to
 * the code.
 */
#pragma once

// Ostrevel: a city flat at night, a flatmate's robot vacuum, and a front door whose key is locked away.

#include "core/progress_types.h"

namespace brockwen {
// A declaration is enough for the references below; the sources that call Add include the full
// class.
class ComponentTable;
}

namespace brockwen::harnaby {

inline constexpr auto Phone = ItemTypes::Item001;
// A separate item from Phone. When the dialog shows it, PasscodeFace or HomeFace takes its place.
inline constexpr auto ChargedPhone = ItemTypes::Item002;
inline constexpr auto Cable = ItemTypes::Item003;
inline constexpr auto Screwdriver = ItemTypes::Item004;
inline constexpr auto Board = ItemTypes::Item005;
inline constexpr auto ScreenKey = ItemTypes::Item006;
inline constexpr auto Cell = ItemTypes::Item007;
inline constexpr auto Drone = ItemTypes::Item008;
inline constexpr auto Handle = ItemTypes::Item009;
inline constexpr auto Slide = ItemTypes::Item010;
inline constexpr auto DoorKey = ItemTypes::Item011;
inline constexpr auto BlueTank = ItemTypes::Item013;
inline constexpr auto YellowTank = ItemTypes::Item014;
inline constexpr auto RedTank = ItemTypes::Item015;

// Faces seen only in the zoomed view.
inline constexpr auto PhoneBack = ItemTypes::Item012;
inline constexpr auto PasscodeFace = ItemTypes::Item016;
inline constexpr auto HomeFace = ItemTypes::Item017;
inline constexpr auto GameFace = ItemTypes::Item018;
inline constexpr auto DroneFace = ItemTypes::Item019;
inline constexpr auto FirstPhoto = ItemTypes::Item020;
inline constexpr auto SecondPhoto = ItemTypes::Item021;

inline constexpr auto CurtainsOpen = LogicFlags::LogicFlag001;
inline constexpr auto LampsSolved = LogicFlags::LogicFlag002;
inline constexpr auto DrawerSolved = LogicFlags::LogicFlag003;
inline constexpr auto DoorLockSolved = LogicFlags::LogicFlag004;
// Separate from DoorLockSolved because solving the lock does not open the door; a further tap
// does.
inline constexpr auto MiddleDoorOpen = LogicFlags::LogicFlag005;
inline constexpr auto CableOut = LogicFlags::LogicFlag006;
// Saved only when CableOut is already set and the board has been used.
inline constexpr auto VacuumStopped = LogicFlags::LogicFlag007;
inline constexpr auto PhoneUnlocked = LogicFlags::LogicFlag008;
inline constexpr auto GameBoxSolved = LogicFlags::LogicFlag009;
inline constexpr auto ProjectorSolved = LogicFlags::LogicFlag010;
inline constexpr auto FirstFlight = LogicFlags::LogicFlag011;
inline constexpr auto CabinetSolved = LogicFlags::LogicFlag012;
inline constexpr auto BalconyOpen = LogicFlags::LogicFlag013;
inline constexpr auto BenchOpen = LogicFlags::LogicFlag014;
inline constexpr auto ScreenDown = LogicFlags::LogicFlag015;
inline constexpr auto ShoeDrawerSolved = LogicFlags::LogicFlag016;
inline constexpr auto SecondFlight = LogicFlags::LogicFlag017;
inline constexpr auto KeySafeSolved = LogicFlags::LogicFlag018;

void AddComponents(ComponentTable& table);

// AddComponents calls these three, so rooms added through them need no call of their own.
void AddFirstRoomViews(ComponentTable& table);
void AddBedViews(ComponentTable& table);
void AddLivingRoomViews(ComponentTable& table);

}  // namespace brockwen::harnaby
