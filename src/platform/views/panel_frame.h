#pragma once

#include <string>

#include "kit/popup_frame.h"

namespace mirt::platform {

// A popup on a canvas of its own, above all that the game draws. The canvas goes with it.
kit::FrameParts PanelFrame(std::string name, const kit::FrameOptions& options);

}  // namespace mirt::platform
