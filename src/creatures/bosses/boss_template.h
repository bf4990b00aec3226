#pragma once

#include "core/state/object_ids.h"

namespace mirt {

class Boss;
class SceneObject;

// A boss of that kind with its body and its triggers, and no record yet.
Boss& BuildBoss(SceneObject& parent, E_BossId id);

}  // namespace mirt
