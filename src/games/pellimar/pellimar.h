/*
 * Names the numbered items and flags, and declares the functions that register the game's classes.
 * The dialog, the hints and the rooms meet through these names, so a flag set in one room can be
 * read in another.
 */
#pragma once

// Pindrel: a toymaker's attic at dusk. Its chart is in content/games/pindrel/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::pellimar {

// Two names on one number would share one state, so each needs a number of its own.
inline constexpr auto Pencil = ItemTypes::Item002;
inline constexpr auto Bulb = ItemTypes::Item003;
inline constexpr auto RoundWindow = ItemTypes::Item004;
inline constexpr auto SquareWindow = ItemTypes::Item005;
inline constexpr auto TriangleWindow = ItemTypes::Item006;
inline constexpr auto Paper = ItemTypes::Item007;
inline constexpr auto OpenedPaper = ItemTypes::Item008;
inline constexpr auto Crank = ItemTypes::Item009;
inline constexpr auto Rubbing = ItemTypes::Item010;

inline constexpr auto DollBoxSolved = LogicFlags::LogicFlag001;
// Set by the switch in Pellimar_04_04_Room, and read by Pellimar_04_Room to show the lantern
// alight.
inline constexpr auto LightOn = LogicFlags::LogicFlag002;
inline constexpr auto CabinetSolved = LogicFlags::LogicFlag003;
inline constexpr auto TowerSolved = LogicFlags::LogicFlag004;
inline constexpr auto ChimesSolved = LogicFlags::LogicFlag005;
inline constexpr auto TrunkSolved = LogicFlags::LogicFlag006;
inline constexpr auto HouseSolved = LogicFlags::LogicFlag007;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddDoorGableViews(ComponentTable& table);
void AddLanternShowViews(ComponentTable& table);

}  // namespace brockwen::pellimar
