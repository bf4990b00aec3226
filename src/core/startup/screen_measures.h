#pragma once

namespace mirt {

// Records the screen's size in `CS`, and makes the fish smaller on a screen that is too square.
void MeasureScreen();

}  // namespace mirt
