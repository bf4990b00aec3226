#pragma once

// The values of `Sorting::layer`, from back to front.
namespace mirt::SortingLayer {

inline constexpr int Bg1 = -30;  // The far picture of a backdrop.
inline constexpr int Bg2 = -20;  // What stands behind the floor, and the ambience.
inline constexpr int Bg3 = -10;  // The floor.
inline constexpr int Default = 0;
inline constexpr int Items = 10;
inline constexpr int Bg4 = 20;  // What stands in front of the creatures.
inline constexpr int Effects = 30;
inline constexpr int UI = 40;
inline constexpr int Transition = 50;

}  // namespace mirt::SortingLayer
