#pragma once

// Vossel: an orchard's cider kitchen. Its chart is in content/games/vossel/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::torvel {

inline constexpr auto Knife = ItemTypes::Item002;
inline constexpr auto Grip = ItemTypes::Item003;
inline constexpr auto Screwdriver = ItemTypes::Item004;
inline constexpr auto Card = ItemTypes::Item005;
inline constexpr auto CardBack = ItemTypes::Item006;  // Only ever seen in the zoomed view.
inline constexpr auto SmallKey = ItemTypes::Item007;
inline constexpr auto Arm = ItemTypes::Item008;
inline constexpr auto Crank = ItemTypes::Item009;
inline constexpr auto RedApple = ItemTypes::Item010;
inline constexpr auto GreenApple = ItemTypes::Item011;
inline constexpr auto YellowApple = ItemTypes::Item012;
inline constexpr auto RedHalves = ItemTypes::Item014;
inline constexpr auto GreenHalves = ItemTypes::Item015;
inline constexpr auto YellowHalves = ItemTypes::Item016;

inline constexpr auto CycleSolved = LogicFlags::LogicFlag002;
inline constexpr auto BottlesSolved = LogicFlags::LogicFlag003;
inline constexpr auto CardSolved = LogicFlags::LogicFlag004;
inline constexpr auto TapsSolved = LogicFlags::LogicFlag005;
inline constexpr auto PipsSolved = LogicFlags::LogicFlag006;
inline constexpr auto JamSolved = LogicFlags::LogicFlag007;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddViews(ComponentTable& table);

}  // namespace brockwen::torvel
