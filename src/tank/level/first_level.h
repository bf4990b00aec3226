#pragma once

#include "tank/rules/mode.h"

// The levels that teach.

namespace mirt {

class ManagerGame;

inline bool IsFirstLevel() { return UtilsMirt::IsAdventure() && GB.levelId == E_LevelId::_1_1; }
inline bool IsGunLesson() { return UtilsMirt::IsAdventure() && GB.levelId == E_LevelId::_1_4; }

// Opens the popup with the first coins in a moment. The first fish follow when it closes.
void OfferFirstMoney(ManagerGame& level);

}  // namespace mirt
