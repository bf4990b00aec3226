/*
 * Turns a level's id into a stage counted from zero.
 */
#include "tank/rules/mode.h"

#include "core/state/cs_progress.h"

namespace mirt::UtilsMirt {

int StageOf(E_LevelId level) { return (ToInt(level) - 1) / CS::NUMBER_LEVELS_IN_STAGE; }

}  // namespace mirt::UtilsMirt
