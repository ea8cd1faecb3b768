#pragma once

// Tervasso: a mountain cabin whose hammer and axe share one handle. Its chart is in
// content/games/tervasso/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::drosk {

inline constexpr auto Axe = ItemTypes::Item002;
inline constexpr auto AxeHead = ItemTypes::Item003;
inline constexpr auto BenchBattery = ItemTypes::Item004;
inline constexpr auto Hammer = ItemTypes::Item005;
inline constexpr auto Handle = ItemTypes::Item006;
inline constexpr auto ClockWeight = ItemTypes::Item007;
inline constexpr auto StartButton = ItemTypes::Item008;
inline constexpr auto HammerHead = ItemTypes::Item009;
inline constexpr auto HammerHeadBack = ItemTypes::Item010;
inline constexpr auto ClockBattery = ItemTypes::Item011;

inline constexpr auto IceSmashed = LogicFlags::LogicFlag001;
inline constexpr auto SummitsSolved = LogicFlags::LogicFlag002;
inline constexpr auto RingsSolved = LogicFlags::LogicFlag003;
inline constexpr auto StampSolved = LogicFlags::LogicFlag004;
inline constexpr auto WedgeDriven = LogicFlags::LogicFlag005;
inline constexpr auto TheatreStarted = LogicFlags::LogicFlag006;
inline constexpr auto TracksSolved = LogicFlags::LogicFlag007;
inline constexpr auto WeaveSolved = LogicFlags::LogicFlag008;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddViews(ComponentTable& table);

}  // namespace brockwen::drosk
