/*
 * Gives this game's names to the shared, numbered item and flag enumerators, and declares the
 * functions that register its views. The rooms, the item dialog and the hint table all read
 * progress through these aliases, so two names given one number would share one state.
 * AddComponents is the way in: it adds the dialog and the hint table, then hands the same
 * ComponentTable to the four view functions.
 */
#pragma once

// Yabbern: a playroom with a toy railway, where the Yabberns, the shape-blocks with faces, have lost their
// places on the shelf.

#include "core/progress_types.h"

namespace brockwen {
// A forward declaration is enough here, as the table is only passed by reference.
class ComponentTable;
}

namespace brockwen::prellick {

// The platform puzzle in station.cpp refuses Item001 as an answer, because on a plate that number
// stands for empty.
inline constexpr auto DoorKey = ItemTypes::Item001;
inline constexpr auto TentCard = ItemTypes::Item002;
inline constexpr auto SecondCoin = ItemTypes::Item003;
inline constexpr auto RedBulb = ItemTypes::Item005;
inline constexpr auto Dart = ItemTypes::Item006;
inline constexpr auto FirstCoin = ItemTypes::Item007;
inline constexpr auto ThirdCoin = ItemTypes::Item009;
inline constexpr auto Battery = ItemTypes::Item010;
inline constexpr auto Screwdriver = ItemTypes::Item011;
inline constexpr auto BareEraser = ItemTypes::Item012;
inline constexpr auto Sleeve = ItemTypes::Item013;
inline constexpr auto Eraser = ItemTypes::Item014;
inline constexpr auto LadderRoll = ItemTypes::Item015;
inline constexpr auto Mallet = ItemTypes::Item016;
inline constexpr auto Knife = ItemTypes::Item018;
inline constexpr auto Ladder = ItemTypes::Item019;
inline constexpr auto Pincers = ItemTypes::Item020;
inline constexpr auto SHook = ItemTypes::Item021;
inline constexpr auto YabbernBox = ItemTypes::Item024;
inline constexpr auto HookedBox = ItemTypes::Item025;
inline constexpr auto CirclePiece = ItemTypes::Item026;
inline constexpr auto StarPiece = ItemTypes::Item027;
inline constexpr auto TrianglePiece = ItemTypes::Item028;
inline constexpr auto Spanner = ItemTypes::Item029;
inline constexpr auto Stencil = ItemTypes::Item032;

// The box's back, seen only in the zoomed view: with the coin taped on, and bare.
inline constexpr auto BoxBackWithCoin = ItemTypes::Item030;
inline constexpr auto BoxBack = ItemTypes::Item031;

// A flag is achieved when its status is Clear: Clear(ShelfOpen) is false while the shelf is shut
// and true from then on.
inline constexpr auto ShelfOpen = LogicFlags::LogicFlag001;
inline constexpr auto ToyChestOpen = LogicFlags::LogicFlag002;
inline constexpr auto BoxOpen = LogicFlags::LogicFlag003;
inline constexpr auto TriangleOpen = LogicFlags::LogicFlag005;
inline constexpr auto PostboxOpen = LogicFlags::LogicFlag006;
inline constexpr auto CircleOpen = LogicFlags::LogicFlag007;
inline constexpr auto SignalBoxOpen = LogicFlags::LogicFlag008;
inline constexpr auto GaragesOpen = LogicFlags::LogicFlag009;
inline constexpr auto TrainSent = LogicFlags::LogicFlag010;
inline constexpr auto PlatesRight = LogicFlags::LogicFlag011;
inline constexpr auto MolesHit = LogicFlags::LogicFlag012;

void AddComponents(ComponentTable& table);

void AddLampViews(ComponentTable& table);
void AddShelfViews(ComponentTable& table);
void AddRailwayViews(ComponentTable& table);
void AddStationViews(ComponentTable& table);

}  // namespace brockwen::prellick
