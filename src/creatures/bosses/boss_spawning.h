#pragma once

#include <memory>

#include "core/state/object_ids.h"
#include "engine/base/math.h"

namespace mirt {

class Boss;
struct M_BossSaved;

namespace UtilsMirt {

// A new boss, whose record joins the run. It jumps in from above, or else appears at `position`.
Boss& AddNewBoss(E_BossId bossId);
Boss& AddNewBoss(E_BossId bossId, Vec2 position);

// The boss of a record that is in the run already.
Boss& RestoreBoss(std::shared_ptr<M_BossSaved> record);

// Enters a boss in the live list, or takes it out of the list and the run. The fight ends with the
// last one.
void ArrangeBoss(Boss& boss, bool isRemoved);

void RefreshHasAliveBoss();

}  // namespace UtilsMirt
}  // namespace mirt
