#pragma once

#include "core/resources/sorting_layers.h"
#include "engine/assets/asset_name.h"
#include "engine/render/drawable.h"
#include "match3/level/table.h"
#include "match3/level/targets.h"

// What the board's things look like, and in what order they are drawn.
namespace mirt::match3 {

inline constexpr Sorting kRimSorting{SortingLayer::Default, 7};
inline constexpr Sorting kTileSorting{SortingLayer::Default, 2};
inline constexpr Sorting kJellySorting{SortingLayer::Default, 3};
inline constexpr Sorting kBuriedSorting{SortingLayer::Default, 4};
inline constexpr Sorting kBlockSorting{SortingLayer::Default, 5};
inline constexpr Sorting kPieceSorting{SortingLayer::Items, 1};
inline constexpr Sorting kWireSorting{SortingLayer::Items, 10};
inline constexpr Sorting kFittingSorting{SortingLayer::Items, 11};
inline constexpr Sorting kEffectSorting{SortingLayer::Effects, 0};
inline constexpr Sorting kFlyerSorting{SortingLayer::Effects, 5};
inline constexpr Sorting kOverHudSorting{SortingLayer::UI, 8};

constexpr Sorting Above(Sorting sorting, int steps = 1) {
  return {sorting.layer, sorting.order + steps};
}

// Rows count downwards, and the world's y upwards.
constexpr Vec2 ToWorld(Coord step) {
  return {static_cast<float>(step.col), static_cast<float>(-step.row)};
}

// A piece of any colour is shown in the first.
Sprite SpriteOf(Piece piece);
// `strength` counts from 1.
Sprite SpriteOf(SquareTypes layer, int strength);
Sprite SpriteOf(const TargetObject& goal);
Sorting SortingOf(SquareTypes layer);

// Of splashes and scores.
Color TintOf(int color);
EffectName BreakEffectOf(SquareTypes layer);

}  // namespace mirt::match3
