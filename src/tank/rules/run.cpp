/*
 * Gives access to the current run's record and Zen options.
 */
#include "tank/rules/run.h"

#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {

M_GameSaved& CurrentRun() { return *ManagerGame::instance->mGameSaved; }

const M_VTTank& ZenOptions() {
  // Being static, it outlives the call, so the returned reference stays valid.
  static constexpr M_VTTank kAllOff;
  return UtilsMirt::isVirtualTank() ? GB.vtTanks[GB.idVTTankCurrent] : kAllOff;
}

}  // namespace mirt
