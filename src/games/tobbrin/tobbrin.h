/*
 * Gives this game's own names to the numbered item slots and logic flags, and declares the
 * functions that register its classes. The item dialog and the hint table are written in these
 * names. AddComponents adds those two classes itself, then hands the same table to the shore,
 * cliff and inland functions in turn.
 */
#pragma once

// Corrimac: a desert island under a high sun, a wrecked ship, and a raft that waits behind a carved gate.

#include "core/progress_types.h"

namespace brockwen {
// Only references to the table appear here, so a declaration is enough; code that calls Add needs
// the full header.
class ComponentTable;
}

namespace brockwen::tobbrin {

// A number has its meaning only within this namespace: Item002 is the coconut here and the knife
// in torvel. Two names given one number would be the same item.
inline constexpr auto Paper = ItemTypes::Item001;
inline constexpr auto Coconut = ItemTypes::Item002;
inline constexpr auto Rope = ItemTypes::Item003;
inline constexpr auto Knife = ItemTypes::Item004;
inline constexpr auto Branch = ItemTypes::Item005;
inline constexpr auto Kindling = ItemTypes::Item006;
inline constexpr auto Lens = ItemTypes::Item007;
inline constexpr auto IronKey = ItemTypes::Item008;
inline constexpr auto RoundGem = ItemTypes::Item009;
inline constexpr auto TriangleGem = ItemTypes::Item010;
inline constexpr auto SquareGem = ItemTypes::Item011;
inline constexpr auto Plank = ItemTypes::Item012;
inline constexpr auto Crank = ItemTypes::Item013;
inline constexpr auto Plaque = ItemTypes::Item014;
inline constexpr auto Blade = ItemTypes::Item015;
inline constexpr auto Pole = ItemTypes::Item016;
inline constexpr auto Shovel = ItemTypes::Item017;
inline constexpr auto MessageBottle = ItemTypes::Item018;
inline constexpr auto EmptyBottle = ItemTypes::Item019;
inline constexpr auto WaterBottle = ItemTypes::Item020;
inline constexpr auto CentreIdol = ItemTypes::Item021;
inline constexpr auto Map = ItemTypes::Item022;
// The turned-over face of Blade has a slot of its own, which lets the dialog tell the sides apart.
// Joining from this side still names Blade and Pole as the items given up for the Shovel.
inline constexpr auto BladeBack = ItemTypes::Item023;

inline constexpr auto ChestSolved = LogicFlags::LogicFlag001;
inline constexpr auto VinesCut = LogicFlags::LogicFlag002;
inline constexpr auto HatchOpen = LogicFlags::LogicFlag003;
inline constexpr auto BoulderPulled = LogicFlags::LogicFlag004;
inline constexpr auto CreepersCut = LogicFlags::LogicFlag005;
inline constexpr auto FireLit = LogicFlags::LogicFlag006;
inline constexpr auto LeftIdol = LogicFlags::LogicFlag007;
// A flag, named apart from the item CentreIdol because both sit in one namespace.
inline constexpr auto CentreIdolPlace = LogicFlags::LogicFlag008;
inline constexpr auto RightIdol = LogicFlags::LogicFlag009;
inline constexpr auto IdolsSolved = LogicFlags::LogicFlag010;
inline constexpr auto StoneSolved = LogicFlags::LogicFlag011;
inline constexpr auto MoundDug = LogicFlags::LogicFlag012;
inline constexpr auto BuriedSolved = LogicFlags::LogicFlag013;
inline constexpr auto SandDug = LogicFlags::LogicFlag014;
inline constexpr auto CabinBoxOpen = LogicFlags::LogicFlag015;
inline constexpr auto TopSocket = LogicFlags::LogicFlag016;
inline constexpr auto MiddleSocket = LogicFlags::LogicFlag017;
inline constexpr auto BottomSocket = LogicFlags::LogicFlag018;
inline constexpr auto SocketsSolved = LogicFlags::LogicFlag019;
inline constexpr auto CodeSolved = LogicFlags::LogicFlag020;

void AddComponents(ComponentTable& table);

void AddShoreViews(ComponentTable& table);
void AddCliffViews(ComponentTable& table);
void AddInlandViews(ComponentTable& table);

}  // namespace brockwen::tobbrin
