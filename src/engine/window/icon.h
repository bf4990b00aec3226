#pragma once

#include "engine/assets/asset_name.h"

struct SDL_Window;

namespace mirt {

// Does nothing for the empty name.
void SetIcon(SDL_Window& window, Sprite icon);

}  // namespace mirt
