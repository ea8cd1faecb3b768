/*
 * Gives the numbered item and flag slots the names that the rooms, the dialog and the hints share,
 * and declares the functions that tie the game's files together. The names are compile-time
 * constants, so pointing one at another slot moves all code that uses the name, but not data that
 * refers to the slot by number.
 */
#pragma once

// Pelterin: a snowed-in lodge in the blue hour, lit by its own fire.

#include "core/progress_types.h"

namespace brockwen {
// A forward declaration is enough for references; a file that calls Add on the table includes its
// header.
class ComponentTable;
}

namespace brockwen::corvane {

inline constexpr auto IronKey = ItemTypes::Item001;
inline constexpr auto Log = ItemTypes::Item002;
inline constexpr auto Firewood = ItemTypes::Item003;
inline constexpr auto Screwdriver = ItemTypes::Item004;
// CoatButtons lists the three in this order, four, two, three, and the coat's picture lists must
// match it. The solution from top to bottom is four, three, two.
inline constexpr auto FourHoleButton = ItemTypes::Item005;
inline constexpr auto TwoHoleButton = ItemTypes::Item006;
inline constexpr auto ThreeHoleButton = ItemTypes::Item007;
inline constexpr auto HatKey = ItemTypes::Item008;
inline constexpr auto DrawerKnob = ItemTypes::Item009;
inline constexpr auto DoorKey = ItemTypes::Item010;
inline constexpr auto RedKey = ItemTypes::Item011;
inline constexpr auto Axe = ItemTypes::Item012;
inline constexpr auto Knife = ItemTypes::Item013;
inline constexpr auto Crank = ItemTypes::Item014;
inline constexpr auto Icicle = ItemTypes::Item015;
inline constexpr auto SmallCog = ItemTypes::Item016;
inline constexpr auto BigCog = ItemTypes::Item017;
inline constexpr auto FreedLadder = ItemTypes::Item018;
inline constexpr auto Match = ItemTypes::Item019;
// Used(LitMatch) is how the nook knows that the fire burns and the floor has thawed.
inline constexpr auto LitMatch = ItemTypes::Item020;
inline constexpr auto BlueKey = ItemTypes::Item021;
inline constexpr auto Hat = ItemTypes::Item022;
// The hat's two inner faces, shown in the dialog; the key itself is HatKey.
inline constexpr auto HatInsideKey = ItemTypes::Item023;
inline constexpr auto HatInsideEmpty = ItemTypes::Item024;
inline constexpr auto TiedLadder = ItemTypes::Item025;
inline constexpr auto FourHoleBack = ItemTypes::Item026;
inline constexpr auto TwoHoleBack = ItemTypes::Item027;
inline constexpr auto ThreeHoleBack = ItemTypes::Item028;
inline constexpr auto OpenLadder = ItemTypes::Item029;
inline constexpr auto LadderBack = ItemTypes::Item030;

inline constexpr auto ChestBottomSolved = LogicFlags::LogicFlag001;
// The three sockets are read with ItemInSocket for the button they hold, not with Clear like
// CoatButtoned.
inline constexpr auto TopSocket = LogicFlags::LogicFlag002;
inline constexpr auto MiddleSocket = LogicFlags::LogicFlag003;
inline constexpr auto BottomSocket = LogicFlags::LogicFlag004;
inline constexpr auto CoatButtoned = LogicFlags::LogicFlag005;
inline constexpr auto TinSolved = LogicFlags::LogicFlag006;
inline constexpr auto CupboardSolved = LogicFlags::LogicFlag007;
inline constexpr auto PanelUnscrewed = LogicFlags::LogicFlag008;
inline constexpr auto LadderCut = LogicFlags::LogicFlag009;
inline constexpr auto CabinetOrderSolved = LogicFlags::LogicFlag010;
inline constexpr auto LadderBoxSolved = LogicFlags::LogicFlag011;
// The numbers jump from 011 to 015 here; the three between have no name in this header.
inline constexpr auto DeskUnscrewed = LogicFlags::LogicFlag015;
inline constexpr auto DeskOrderSolved = LogicFlags::LogicFlag016;
inline constexpr auto CordCut = LogicFlags::LogicFlag017;

// The screwdriver and the knife have two jobs each, and go from the bar with the second.
void PutAwayScrewdriverWhenDone();
// Call it after saving LadderCut or CordCut, as it judges by those flags.
void PutAwayKnifeWhenDone();

void AddComponents(ComponentTable& table);

// AddComponents calls these five; a new group of views needs a declaration here and a call there.
void AddHearthViews(ComponentTable& table);
void AddCoatViews(ComponentTable& table);
void AddDeskViews(ComponentTable& table);
void AddBackRoomViews(ComponentTable& table);
void AddCabinetViews(ComponentTable& table);

}  // namespace brockwen::corvane
