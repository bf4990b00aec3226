#pragma once

#include <string>

#include "engine/base/math.h"

// The way in for the window and for scripts. Events queue up and are delivered inside a frame.
namespace mirt::input {

// In screen pixels from the bottom left.
void PointerDown(Vec2 pixel);
void PointerMove(Vec2 pixel);
void PointerUp(Vec2 pixel);
void Wheel(Vec2 pixel, Vec2 notches);
void KeyDown(std::string key);
void KeyUp(std::string key);
void Text(std::string text);

// Driven by the frame loop.
void Dispatch();
// Lets go of the pointer and all keys without a click, as when the window loses focus.
void Cancel();

}  // namespace mirt::input
