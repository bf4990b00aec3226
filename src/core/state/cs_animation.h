#pragma once

#include <string_view>

#include "core/state/behaviour_ids.h"
#include "core/state/ordered_map.h"

namespace mirt::CS {

// The rig clip that plays each state but `None`.
extern const OrderedMap<E_AnimationState, std::string_view> FISH_STATE_ANIM;

}  // namespace mirt::CS
