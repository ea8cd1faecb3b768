/*
 * Gives the shared numbered items and flags the names that this game's code uses. They are
 * compile-time aliases, so a condition such as Got(Hoe) is one on Item001. The dialog, the hints
 * and the views test the same constants, which is how progress made in one place shows in another.
 */
#pragma once

// Ruvenna: a castle on a lake, with its garden, its hall and the landing below.

#include "core/progress_types.h"

namespace brockwen {
// A declaration is enough, as the functions below take the table by reference.
class ComponentTable;
}

namespace brockwen::ashdrel {

// The numbers must stay distinct, as two names for one number would be the same item.
inline constexpr auto Hoe = ItemTypes::Item001;
inline constexpr auto Shears = ItemTypes::Item002;
inline constexpr auto Rope = ItemTypes::Item003;
inline constexpr auto BoxKey = ItemTypes::Item004;
inline constexpr auto GateKey = ItemTypes::Item005;
inline constexpr auto ToyKey = ItemTypes::Item006;
inline constexpr auto Spanner = ItemTypes::Item007;
inline constexpr auto Ladle = ItemTypes::Item008;
// An item of its own, not a state of Ladle.
inline constexpr auto FullLadle = ItemTypes::Item009;
inline constexpr auto Clover = ItemTypes::Item010;
inline constexpr auto Diamond = ItemTypes::Item011;
inline constexpr auto Heart = ItemTypes::Item012;
inline constexpr auto Spade = ItemTypes::Item013;
inline constexpr auto Star = ItemTypes::Item014;
inline constexpr auto Moon = ItemTypes::Item015;
inline constexpr auto Lance = ItemTypes::Item016;
inline constexpr auto Seed = ItemTypes::Item017;
inline constexpr auto Hammer = ItemTypes::Item018;
inline constexpr auto Lever = ItemTypes::Item019;
// In the zoomed view, this and BoxKey are exchanged for Clover.
inline constexpr auto Casket = ItemTypes::Item020;
inline constexpr auto Sceptre = ItemTypes::Item021;
inline constexpr auto Crown = ItemTypes::Item022;
inline constexpr auto RoyalKey = ItemTypes::Item023;
inline constexpr auto Stake = ItemTypes::Item024;
inline constexpr auto Arrow = ItemTypes::Item025;
inline constexpr auto Torch = ItemTypes::Item026;

// Second faces, seen only in the zoomed view.
inline constexpr auto LanceUnfurled = ItemTypes::Item027;
inline constexpr auto ArrowNote = ItemTypes::Item028;
inline constexpr auto SceptreTop = ItemTypes::Item029;
inline constexpr auto CrownInside = ItemTypes::Item030;

inline constexpr auto PlateUnbolted = LogicFlags::LogicFlag001;
inline constexpr auto LanceUnbolted = LogicFlags::LogicFlag004;
inline constexpr auto ClayDug = LogicFlags::LogicFlag006;
inline constexpr auto SeedWatered = LogicFlags::LogicFlag007;
// The hint table tests this flag and RouteSolved, and none of the others here.
inline constexpr auto ButtonPushed = LogicFlags::LogicFlag008;
inline constexpr auto SumsSolved = LogicFlags::LogicFlag010;
inline constexpr auto RouteSolved = LogicFlags::LogicFlag014;

// Calls the four functions below, so a caller needs only this one.
void AddComponents(ComponentTable& table);

void AddCourtyardViews(ComponentTable& table);
void AddTerraceViews(ComponentTable& table);
void AddHallViews(ComponentTable& table);
void AddWellViews(ComponentTable& table);

}  // namespace brockwen::ashdrel
