#pragma once

#include "tank/level/manager_game.h"

namespace mirt {

// The record of the run in the tank. Only for what lives in the tank's scene.
inline M_GameSaved& LiveRun() { return *ManagerGame::instance->mGameSaved; }

}  // namespace mirt
