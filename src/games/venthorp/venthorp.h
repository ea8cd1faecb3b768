/*
 * Gives the game's items and flags readable names over the shared numbered slots of ItemTypes and
 * LogicFlags, and declares the functions that register its classes. The names are compile-time
 * constants, so a test such as Got, Used or Clear on a name reaches the numbered slot behind it.
 * AddComponents calls the three view functions itself, so a caller needs only that one.
 */
#pragma once

// Mabrith: the cellar of an old inn, by candlelight. Its chart is in content/games/mabrith/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::venthorp {

// Two names must not share a slot, or the progress of one item would be read as the other's. These
// run from Item002 to Item024 with no repeat.
inline constexpr auto Matchbox = ItemTypes::Item002;
inline constexpr auto LitMatch = ItemTypes::Item003;
inline constexpr auto CrankArm = ItemTypes::Item004;
inline constexpr auto CrankGrip = ItemTypes::Item005;
inline constexpr auto Crank = ItemTypes::Item006;
// Slot numbers do not follow the order of the eggs: the fourth has Item007, the first Item008.
inline constexpr auto FourthEgg = ItemTypes::Item007;
inline constexpr auto FirstEgg = ItemTypes::Item008;
inline constexpr auto SecondEgg = ItemTypes::Item009;
inline constexpr auto ThirdEgg = ItemTypes::Item010;
inline constexpr auto HatchKey = ItemTypes::Item011;
inline constexpr auto Spoon = ItemTypes::Item012;
inline constexpr auto DoorKey = ItemTypes::Item013;
inline constexpr auto Match = ItemTypes::Item014;
inline constexpr auto Knob = ItemTypes::Item015;
inline constexpr auto Screwdriver = ItemTypes::Item016;
inline constexpr auto Bottle = ItemTypes::Item017;
inline constexpr auto OpenBottle = ItemTypes::Item018;
// The bottle's other face is an item of its own, so a test for the bottle in the view has to allow
// for Item017 and Item019.
inline constexpr auto BottleBack = ItemTypes::Item019;
inline constexpr auto SunPlate = ItemTypes::Item020;
inline constexpr auto MoonPlate = ItemTypes::Item021;
inline constexpr auto Corkscrew = ItemTypes::Item022;
inline constexpr auto EmptyBottle = ItemTypes::Item023;
inline constexpr auto Comb = ItemTypes::Item024;

// One flag for each candle, as the hint table waits until both are Clear.
inline constexpr auto LeftCandleShort = LogicFlags::LogicFlag001;
inline constexpr auto RightCandleShort = LogicFlags::LogicFlag002;
inline constexpr auto StrongboxSolved = LogicFlags::LogicFlag003;
inline constexpr auto NestDrawerSolved = LogicFlags::LogicFlag004;
inline constexpr auto KnocksSolved = LogicFlags::LogicFlag005;
inline constexpr auto SafeSolved = LogicFlags::LogicFlag006;
inline constexpr auto TinSolved = LogicFlags::LogicFlag007;
inline constexpr auto RackSolved = LogicFlags::LogicFlag008;
inline constexpr auto GrapesSolved = LogicFlags::LogicFlag009;
inline constexpr auto LandlordToasted = LogicFlags::LogicFlag010;
inline constexpr auto HenAwake = LogicFlags::LogicFlag011;
inline constexpr auto PerchSolved = LogicFlags::LogicFlag012;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddStairsViews(ComponentTable& table);
void AddDresserViews(ComponentTable& table);
void AddCaskViews(ComponentTable& table);

}  // namespace brockwen::venthorp
