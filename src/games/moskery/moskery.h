#pragma once

// Lundrake: a lighthouse keeper's home in the sea mist, from the kitchen up to the lamp gallery.

#include "core/progress_types.h"

namespace brockwen {
class ComponentTable;
}

namespace brockwen::moskery {

inline constexpr auto Paper = ItemTypes::Item001;
inline constexpr auto OpenPaper = ItemTypes::Item002;
inline constexpr auto BrassKey = ItemTypes::Item003;
inline constexpr auto HexKey = ItemTypes::Item004;
inline constexpr auto Crank = ItemTypes::Item005;
inline constexpr auto Scissors = ItemTypes::Item006;
inline constexpr auto ChainKey = ItemTypes::Item007;
inline constexpr auto Wrench = ItemTypes::Item008;
inline constexpr auto Driver = ItemTypes::Item009;
inline constexpr auto Hammer = ItemTypes::Item011;
inline constexpr auto Walnuts = ItemTypes::Item012;
inline constexpr auto Pin = ItemTypes::Item014;
inline constexpr auto Wedge = ItemTypes::Item015;
inline constexpr auto Spoon = ItemTypes::Item017;
inline constexpr auto FoodBag = ItemTypes::Item018;
inline constexpr auto Food = ItemTypes::Item019;
inline constexpr auto CageKey = ItemTypes::Item020;
inline constexpr auto Telescope = ItemTypes::Item021;
inline constexpr auto Brush = ItemTypes::Item022;
inline constexpr auto ZipperPull = ItemTypes::Item023;
inline constexpr auto Bottle = ItemTypes::Item024;
inline constexpr auto IronBall = ItemTypes::Item025;
inline constexpr auto LastKey = ItemTypes::Item026;
// The hammer's other face, seen only in the zoomed view.
inline constexpr auto HammerBack = ItemTypes::Item027;

inline constexpr auto RouteSolved = LogicFlags::LogicFlag001;
inline constexpr auto CubesSolved = LogicFlags::LogicFlag002;
inline constexpr auto CapOff = LogicFlags::LogicFlag003;
inline constexpr auto StringCut = LogicFlags::LogicFlag004;
inline constexpr auto PhotoOpen = LogicFlags::LogicFlag005;
inline constexpr auto TinSolved = LogicFlags::LogicFlag006;
inline constexpr auto RibbonCut = LogicFlags::LogicFlag007;
inline constexpr auto CompassSolved = LogicFlags::LogicFlag008;
inline constexpr auto PennantsSolved = LogicFlags::LogicFlag009;
inline constexpr auto ClockworkStopped = LogicFlags::LogicFlag010;
inline constexpr auto CageNutOff = LogicFlags::LogicFlag011;
inline constexpr auto PigeonFreed = LogicFlags::LogicFlag012;
inline constexpr auto CoverNutOff = LogicFlags::LogicFlag013;
inline constexpr auto SoupSolved = LogicFlags::LogicFlag014;
inline constexpr auto BoltOff = LogicFlags::LogicFlag015;
inline constexpr auto PolesSolved = LogicFlags::LogicFlag016;
inline constexpr auto PocketSolved = LogicFlags::LogicFlag017;
inline constexpr auto TelescopeTaken = LogicFlags::LogicFlag018;

// The wrench has three jobs, and leaves the bar with the last of them.
void PutAwayWrench();
// The scissors cut twice up in the gallery, after they have opened the bag.
void PutAwayScissors();

void AddComponents(ComponentTable& table);

void AddDoorViews(ComponentTable& table);
void AddKitchenViews(ComponentTable& table);
void AddWindowViews(ComponentTable& table);
void AddGalleryViews(ComponentTable& table);

}  // namespace brockwen::moskery
