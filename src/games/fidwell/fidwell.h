/*
 * Names the generic item slots and progress flags, so that the rooms, the item dialog and the hint
 * table test the same state. Two item names with the same number would be one item to them all.
 * AddComponents registers the dialog and the hint table, then calls the view functions declared
 * below it.
 */
#pragma once

// Zelbrin: an inventor's workshop under a skylight, opened by chain reactions. Its chart is in
// content/games/zelbrin/README.md.

#include "core/progress_types.h"

namespace brockwen {
class ComponentTable;
}

namespace brockwen::fidwell {

inline constexpr auto ToolRoll = ItemTypes::Item001;
inline constexpr auto NeedleZelbrin = ItemTypes::Item002;
inline constexpr auto Handle = ItemTypes::Item003;
inline constexpr auto SmallPanel = ItemTypes::Item004;
// The striped, spotted and starred zelbrins go into the dock in any order. With only striped and
// starred used, the overview shows zelbrin13OnImage; the can needs all three.
inline constexpr auto StripedZelbrin = ItemTypes::Item005;
inline constexpr auto SpottedZelbrin = ItemTypes::Item006;
inline constexpr auto StarredZelbrin = ItemTypes::Item007;
inline constexpr auto Ramp = ItemTypes::Item008;
inline constexpr auto WindingKey = ItemTypes::Item009;
inline constexpr auto BigPanel = ItemTypes::Item010;
inline constexpr auto LeverBar = ItemTypes::Item012;
inline constexpr auto Paper = ItemTypes::Item013;
inline constexpr auto Float = ItemTypes::Item014;
inline constexpr auto SpringPin = ItemTypes::Item015;
inline constexpr auto Wrench = ItemTypes::Item016;

// Faces seen only in the zoomed view.
inline constexpr auto RollUntied = ItemTypes::Item017;
// A tap on this face takes LeverBar if the bar can hold one more item; once LeverBar is got, the
// tap goes back to ToolRoll.
inline constexpr auto RollOpen = ItemTypes::Item018;
inline constexpr auto OpenedPaper = ItemTypes::Item019;
inline constexpr auto BigPanelBack = ItemTypes::Item020;

inline constexpr auto SafeSolved = LogicFlags::LogicFlag001;
inline constexpr auto ChainRun = LogicFlags::LogicFlag002;
inline constexpr auto ChestSolved = LogicFlags::LogicFlag003;
inline constexpr auto CabinetSolved = LogicFlags::LogicFlag004;
inline constexpr auto EngineUnbolted = LogicFlags::LogicFlag005;
// Set by the lever's first pull and tested before BalloonPopped: even with the needle zelbrin
// already used, that pull just opens the shutter, and the next pops the balloon.
inline constexpr auto ShutterOpen = LogicFlags::LogicFlag006;
inline constexpr auto CanOpened = LogicFlags::LogicFlag008;
inline constexpr auto Pumped = LogicFlags::LogicFlag009;
inline constexpr auto HatchUnbolted = LogicFlags::LogicFlag010;
inline constexpr auto BalloonPopped = LogicFlags::LogicFlag011;
inline constexpr auto FirstCodeSolved = LogicFlags::LogicFlag012;
inline constexpr auto LeverFitted = LogicFlags::LogicFlag013;
inline constexpr auto BigPanelFitted = LogicFlags::LogicFlag014;
inline constexpr auto SecondCodeSolved = LogicFlags::LogicFlag015;
inline constexpr auto DoorUnlocked = LogicFlags::LogicFlag016;

// The wrench opens the engine cover and the pump's hatch, and leaves the bar with the second of them.
void PutAwayWrenchWhenDone();

void AddComponents(ComponentTable& table);

void AddContraptionViews(ComponentTable& table);
void AddCeilingViews(ComponentTable& table);
void AddBenchViews(ComponentTable& table);
void AddDoorViews(ComponentTable& table);
void AddEngineViews(ComponentTable& table);

}  // namespace brockwen::fidwell
