/*
 * Names the game's items and flags over the shared numbered slots, and declares its registration
 * functions. The dialog, the hint table and the room views all use these names, so they meet on
 * the same stored progress. AddComponents calls the functions for the two rooms.
 */
#pragma once

// Gavrosse: a tiled tea house with a wash room. Its chart is in content/games/gavrosse/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::wendrill {

inline constexpr auto DoorKey = ItemTypes::Item001;
inline constexpr auto Paper = ItemTypes::Item002;
// Apart from Paper, because the dialog replaces one with the other. The caddy's drawer removes
// whichever of the two is held.
inline constexpr auto OpenPaper = ItemTypes::Item003;
inline constexpr auto LeafKey = ItemTypes::Item004;
inline constexpr auto KnobStem = ItemTypes::Item005;
inline constexpr auto KnobHead = ItemTypes::Item006;
inline constexpr auto DoorKnob = ItemTypes::Item007;
inline constexpr auto TapHandle = ItemTypes::Item008;
inline constexpr auto Vase = ItemTypes::Item009;
inline constexpr auto FullVase = ItemTypes::Item010;
inline constexpr auto Towel = ItemTypes::Item011;
// Wetting the towel exchanges Item011 for this one. The mirror tests this item, so rubbing with
// the dry towel does not count as wiping it.
inline constexpr auto WetTowel = ItemTypes::Item012;
inline constexpr auto Lemon = ItemTypes::Item013;
inline constexpr auto DropKey = ItemTypes::Item014;
inline constexpr auto Matches = ItemTypes::Item015;
inline constexpr auto Screwdriver = ItemTypes::Item016;
// Item017 has no name here: the numbers step from 016 to 018.
inline constexpr auto Crank = ItemTypes::Item018;
inline constexpr auto Tack = ItemTypes::Item019;
inline constexpr auto LemonSlice = ItemTypes::Item020;

inline constexpr auto CaddySolved = LogicFlags::LogicFlag001;
inline constexpr auto KettleBoiled = LogicFlags::LogicFlag002;
inline constexpr auto TileBoxSolved = LogicFlags::LogicFlag003;
inline constexpr auto CanaryWoken = LogicFlags::LogicFlag004;
inline constexpr auto WashDoorOpen = LogicFlags::LogicFlag005;
// One for each glass on the shelf, from the left, Clear once it holds water.
inline constexpr LogicFlags GlassFull[] = {LogicFlags::LogicFlag006, LogicFlags::LogicFlag007,
                                           LogicFlags::LogicFlag008, LogicFlags::LogicFlag009};
// Starts at 010 because GlassFull takes 006 to 009. A fifth glass would need a free flag, and a
// fifth entry in the cupObjects setting, whose size is checked against the array.
inline constexpr auto GlassDrawerSolved = LogicFlags::LogicFlag010;
inline constexpr auto ShutterOpen = LogicFlags::LogicFlag011;
inline constexpr auto LemonSliced = LogicFlags::LogicFlag012;
inline constexpr auto PosterLockSolved = LogicFlags::LogicFlag013;
inline constexpr auto SoapBoxSolved = LogicFlags::LogicFlag014;
inline constexpr auto CabinetLockSolved = LogicFlags::LogicFlag015;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddTeaRoomViews(ComponentTable& table);
void AddWashRoomViews(ComponentTable& table);

}  // namespace brockwen::wendrill
