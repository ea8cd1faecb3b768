/*
 * Gives this game's names to numbered items and flags, and declares the functions that register
 * its components. The names are plain aliases: two with the same number would share one state, so
 * a new name needs a number not yet taken in its list. AddComponents is the entry point and calls
 * the three view functions itself.
 */
#pragma once

// Drennick: a cottage and its autumn garden, in the low sun of October.

#include "core/progress_types.h"

namespace brockwen {
// A forward declaration is enough here because the functions below take the table by reference;
// code that calls its Add needs the full header.
class ComponentTable;
}

namespace brockwen::quessly {

inline constexpr auto PlusDriver = ItemTypes::Item001;
inline constexpr auto BoxKey = ItemTypes::Item002;
// The end of a chain of exchanges in the item dialog: BoxKey and TreasureBox give UnlockedBox,
// that gives Nutcracker, Nutcracker and BrownAcorn give CrackedAcorn, and that gives this key.
inline constexpr auto GateKey = ItemTypes::Item003;
inline constexpr auto ShedKey = ItemTypes::Item004;
inline constexpr auto Shovel = ItemTypes::Item005;
inline constexpr auto BrownAcorn = ItemTypes::Item006;
inline constexpr auto GrapePanel = ItemTypes::Item007;
inline constexpr auto SlotsKey = ItemTypes::Item008;
inline constexpr auto CrateKey = ItemTypes::Item009;
inline constexpr auto GreenAcorn = ItemTypes::Item010;
inline constexpr auto Map = ItemTypes::Item011;
inline constexpr auto TreasureBox = ItemTypes::Item012;
inline constexpr auto PumpkinPanel = ItemTypes::Item013;
inline constexpr auto ClockHand = ItemTypes::Item014;
inline constexpr auto Leaves = ItemTypes::Item015;
inline constexpr auto FoldedLadder = ItemTypes::Item016;
inline constexpr auto Shears = ItemTypes::Item017;
inline constexpr auto MinusDriver = ItemTypes::Item018;
inline constexpr auto MarronPanel = ItemTypes::Item019;
inline constexpr auto Apple = ItemTypes::Item020;
inline constexpr auto Match = ItemTypes::Item021;
// The back has an item number of its own, which lets the dialog tell which side is up.
inline constexpr auto PlusDriverBack = ItemTypes::Item022;
inline constexpr auto MinusDriverBack = ItemTypes::Item023;
inline constexpr auto OpenedLadder = ItemTypes::Item024;
inline constexpr auto LitMatch = ItemTypes::Item025;
inline constexpr auto UnlockedBox = ItemTypes::Item026;
inline constexpr auto Nutcracker = ItemTypes::Item027;
inline constexpr auto BoxBack = ItemTypes::Item028;
inline constexpr auto AcornBack = ItemTypes::Item029;
inline constexpr auto CrackedAcorn = ItemTypes::Item030;
inline constexpr auto Doll = ItemTypes::Item031;
inline constexpr auto Knife = ItemTypes::Item032;

inline constexpr auto DrawerSolved = LogicFlags::LogicFlag001;
inline constexpr auto BoltOff = LogicFlags::LogicFlag002;
// Holds the panel that lies in the slot, not just solved or unsolved: the hint table compares it
// with PumpkinPanel and MarronPanel.
inline constexpr auto ShelfSlot = LogicFlags::LogicFlag003;
inline constexpr auto PumpkinDoorSolved = LogicFlags::LogicFlag004;
inline constexpr auto MarronDoorSolved = LogicFlags::LogicFlag005;
inline constexpr auto DollPlace = LogicFlags::LogicFlag006;
inline constexpr auto CoverCut = LogicFlags::LogicFlag007;
inline constexpr auto LeftSlot = LogicFlags::LogicFlag008;
inline constexpr auto CentreSlot = LogicFlags::LogicFlag009;
inline constexpr auto RightSlot = LogicFlags::LogicFlag010;
inline constexpr auto SlotsSolved = LogicFlags::LogicFlag011;
inline constexpr auto ClockSolved = LogicFlags::LogicFlag012;
inline constexpr auto ApplesSolved = LogicFlags::LogicFlag013;
inline constexpr auto AshTinSolved = LogicFlags::LogicFlag018;

// Where the doll stands, in DollPlace.
inline constexpr int DollLeft = 201;
inline constexpr int DollRight = 202;

void AddComponents(ComponentTable& table);

void AddKitchenViews(ComponentTable& table);
void AddParlourViews(ComponentTable& table);
void AddGardenViews(ComponentTable& table);

}  // namespace brockwen::quessly
