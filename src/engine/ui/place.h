#pragma once

#include "engine/scene/rect.h"

// The usual placements of a rectangle in its parent. Each puts the rectangle's centre at (x, y),
// y up, from the named point of the parent: `ui::TopRight(-80, -70).Sized(96, 96)`.
namespace mirt::ui {

constexpr Placement Anchored(Vec2 anchor, float x = 0, float y = 0) {
  return {.anchorMin = anchor, .anchorMax = anchor, .position = {x, y}};
}

constexpr Placement TopLeft(float x = 0, float y = 0) { return Anchored({0, 1}, x, y); }
constexpr Placement Top(float x = 0, float y = 0) { return Anchored({0.5f, 1}, x, y); }
constexpr Placement TopRight(float x = 0, float y = 0) { return Anchored({1, 1}, x, y); }
constexpr Placement Left(float x = 0, float y = 0) { return Anchored({0, 0.5f}, x, y); }
constexpr Placement Centre(float x = 0, float y = 0) { return Anchored({0.5f, 0.5f}, x, y); }
constexpr Placement Right(float x = 0, float y = 0) { return Anchored({1, 0.5f}, x, y); }
constexpr Placement BottomLeft(float x = 0, float y = 0) { return Anchored({0, 0}, x, y); }
constexpr Placement Bottom(float x = 0, float y = 0) { return Anchored({0.5f, 0}, x, y); }
constexpr Placement BottomRight(float x = 0, float y = 0) { return Anchored({1, 0}, x, y); }

// Fills the parent but for these margins.
constexpr Placement Inset(float left, float top, float right, float bottom) {
  return {.anchorMin = {0, 0},
          .anchorMax = {1, 1},
          .position = {(left - right) / 2, (bottom - top) / 2},
          .size = {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }

// A band of the parent's width less a margin on each side, its centre at `y` from the top or
// bottom.
constexpr Placement TopBand(float y, float height, float margin = 0) {
  return {
      .anchorMin = {0, 1}, .anchorMax = {1, 1}, .position = {0, y}, .size = {-2 * margin, height}};
}
constexpr Placement BottomBand(float y, float height, float margin = 0) {
  return {
      .anchorMin = {0, 0}, .anchorMax = {1, 0}, .position = {0, y}, .size = {-2 * margin, height}};
}

}  // namespace mirt::ui
