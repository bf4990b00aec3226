#pragma once

#include "platform/kit_panels.h"

namespace mirt {

// The game's words and pictures for the platform's panels.
platform::KitPanels::Supplies PanelSupplies();

}  // namespace mirt
