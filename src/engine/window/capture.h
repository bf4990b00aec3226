#pragma once

#include <optional>

#include "engine/assets/bitmap.h"

namespace mirt {

// Draws the scene as it is now into an opaque picture of `ScreenSize()`. A program without a
// renderer gets an offscreen one at the first call. None, with a warning, where there is no OpenGL.
std::optional<Bitmap> CaptureScreen();

}  // namespace mirt
