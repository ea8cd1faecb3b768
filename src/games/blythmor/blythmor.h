#pragma once

// Tamsolt: a farm garden in spring, just after the rain. Its chart is in content/games/tamsolt/README.md.

#include "core/progress_types.h"

namespace brockwen {
class ComponentTable;
}

namespace brockwen::blythmor {

inline constexpr auto SluiceBar = ItemTypes::Item001;
inline constexpr auto SluiceShaft = ItemTypes::Item002;
inline constexpr auto SluiceKey = ItemTypes::Item003;
inline constexpr auto WhiteEgg = ItemTypes::Item004;
inline constexpr auto BlueEgg = ItemTypes::Item005;
inline constexpr auto SpeckledEgg = ItemTypes::Item006;
inline constexpr auto Driver = ItemTypes::Item007;
inline constexpr auto Hook = ItemTypes::Item008;
inline constexpr auto WinchCrank = ItemTypes::Item009;
inline constexpr auto Brush = ItemTypes::Item010;
inline constexpr auto Brick = ItemTypes::Item011;
inline constexpr auto Sandbag = ItemTypes::Item012;
inline constexpr auto IronWeight = ItemTypes::Item013;
inline constexpr auto Shears = ItemTypes::Item014;
inline constexpr auto Trowel = ItemTypes::Item015;
inline constexpr auto LoftKey = ItemTypes::Item016;
inline constexpr auto Sickle = ItemTypes::Item017;
inline constexpr auto TinyKey = ItemTypes::Item018;
inline constexpr auto SlingFrame = ItemTypes::Item019;
inline constexpr auto HenKey = ItemTypes::Item020;
inline constexpr auto EmptyCan = ItemTypes::Item021;
inline constexpr auto FullCan = ItemTypes::Item022;
inline constexpr auto Elastic = ItemTypes::Item023;
inline constexpr auto Crowbar = ItemTypes::Item024;
inline constexpr auto Slingshot = ItemTypes::Item025;
inline constexpr auto SluiceShaftEnd = ItemTypes::Item026;  // The shaft seen from its square end.

inline constexpr auto BoardOff = LogicFlags::LogicFlag001;
inline constexpr auto WaterOut = LogicFlags::LogicFlag004;
inline constexpr auto PondBoxSolved = LogicFlags::LogicFlag005;
// The three egg slots hold the number of the egg that lies in each.
inline constexpr auto LeftSlot = LogicFlags::LogicFlag006;
inline constexpr auto CentreSlot = LogicFlags::LogicFlag007;
inline constexpr auto RightSlot = LogicFlags::LogicFlag008;
inline constexpr auto EggsSolved = LogicFlags::LogicFlag009;
inline constexpr auto HotelOpen = LogicFlags::LogicFlag010;
inline constexpr auto LadderSolved = LogicFlags::LogicFlag011;
inline constexpr auto WellDoorSolved = LogicFlags::LogicFlag012;
inline constexpr auto CapOff = LogicFlags::LogicFlag013;
inline constexpr auto GateSolved = LogicFlags::LogicFlag014;
inline constexpr auto LoftDoorSolved = LogicFlags::LogicFlag017;
inline constexpr auto CellarOpened = LogicFlags::LogicFlag018;

// The screwdriver has two jobs: the bug hotel's bolts and the standpipe's cap, in either order.
void PutAwayDriverWhenDone();

void AddComponents(ComponentTable& table);

void AddPondViews(ComponentTable& table);
void AddFrontGardenViews(ComponentTable& table);
void AddWellViews(ComponentTable& table);
void AddBarnViews(ComponentTable& table);
void AddPatchViews(ComponentTable& table);

}  // namespace brockwen::blythmor
