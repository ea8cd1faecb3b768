#pragma once

// Nessaby: a study with a sleeping cat. Its chart is in content/games/nessaby/README.md.

#include "core/progress_types.h"
#include "engine/component_table.h"

namespace brockwen::nimbrel {

inline constexpr auto DoorKey = ItemTypes::Item001;
inline constexpr auto SquareKnob = ItemTypes::Item002;
inline constexpr auto RoundKnob = ItemTypes::Item003;
inline constexpr auto TriangleKnob = ItemTypes::Item004;
inline constexpr auto Mouse = ItemTypes::Item005;
inline constexpr auto Paper = ItemTypes::Item006;
inline constexpr auto UnfoldedPaper = ItemTypes::Item007;

inline constexpr auto CupboardSolved = LogicFlags::LogicFlag003;

// All the game's classes, the views among them.
void AddComponents(ComponentTable& table);
void AddViews(ComponentTable& table);

}  // namespace brockwen::nimbrel
