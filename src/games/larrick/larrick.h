#pragma once

// Quorvel: a robot repair bay after the night shift, under strip lights.

#include "core/progress_types.h"

namespace brockwen {
class ComponentTable;
class Image;
struct SpriteName;
}  // namespace brockwen

namespace brockwen::larrick {

inline constexpr auto Knife = ItemTypes::Item001;
inline constexpr auto CardKey = ItemTypes::Item002;
inline constexpr auto Driver = ItemTypes::Item003;
inline constexpr auto Cable = ItemTypes::Item004;
inline constexpr auto Crank = ItemTypes::Item005;
inline constexpr auto Sling = ItemTypes::Item006;
inline constexpr auto Gear = ItemTypes::Item007;
inline constexpr auto Cutters = ItemTypes::Item009;
inline constexpr auto HeartCell = ItemTypes::Item010;
inline constexpr auto Arm = ItemTypes::Item011;
inline constexpr auto BeaconTin = ItemTypes::Item012;
inline constexpr auto Beacon = ItemTypes::Item013;
inline constexpr auto Bulb = ItemTypes::Item014;
// The beacon's back, seen only in the zoomed view.
inline constexpr auto BeaconBack = ItemTypes::Item016;

inline constexpr auto ToolboxSolved = LogicFlags::LogicFlag001;
inline constexpr auto PodCoverOff = LogicFlags::LogicFlag002;
inline constexpr auto PodPowered = LogicFlags::LogicFlag003;
inline constexpr auto ShutterSolved = LogicFlags::LogicFlag004;
inline constexpr auto LeftLockerSolved = LogicFlags::LogicFlag005;
inline constexpr auto RightLockerSolved = LogicFlags::LogicFlag006;
inline constexpr auto GearCoverOff = LogicFlags::LogicFlag008;
inline constexpr auto ConsoleSolved = LogicFlags::LogicFlag010;
inline constexpr auto HatchOff = LogicFlags::LogicFlag011;
inline constexpr auto BackSolved = LogicFlags::LogicFlag012;
inline constexpr auto PanelOff = LogicFlags::LogicFlag014;
inline constexpr auto PanelSolved = LogicFlags::LogicFlag015;
inline constexpr auto ChestSolved = LogicFlags::LogicFlag016;

// Shows or hides an overlay of a view, with the picture that it shows when shown.
void Overlay(Image& image, bool shown, const SpriteName& picture);

void AddComponents(ComponentTable& table);

void AddBayViews(ComponentTable& table);
void AddWorkshopViews(ComponentTable& table);
void AddExitViews(ComponentTable& table);

}  // namespace brockwen::larrick
