#pragma once

#include "engine/base/math.h"

namespace mirt {

// Art is drawn in canvas pixels; outside a canvas this many make one world unit.
inline constexpr float kPixelsPerUnit = 108;
inline constexpr Vec2 kSmallestCanvas{1920, 1080};

// The screen as the game knows it, in pixels from the bottom left. It is fixed at launch; a
// resized window only scales the picture.
void SetScreenSize(Vec2 size);
Vec2 ScreenSize();

// 1920 x 1080, grown whichever way the screen has room.
Vec2 CanvasSize();
// Screen pixels for each canvas pixel.
float CanvasScale();

// Where the screen lies in a window of that size: centred, as large as fits, on whole pixels.
Box Letterbox(Vec2 windowSize);

}  // namespace mirt
