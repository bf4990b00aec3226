#pragma once

// All that a screen's look is built from: see docs/screens.md. Every maker takes a parent, a name
// and a place, and a place without a size gets the piece's usual one.

#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/place.h"
#include "kit/bars.h"
#include "kit/basics.h"
#include "kit/buttons.h"
#include "kit/controls.h"
#include "kit/panels.h"
#include "kit/popup_frame.h"
#include "kit/style.h"
