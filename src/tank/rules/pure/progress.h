#pragma once

#include <vector>

#include "core/state/ids.h"

namespace mirt::tank {

// A level just won, and the adventure before the win.
struct WonLevel {
  E_LevelId level = E_LevelId::_1_1;
  int stars = 0;
  int bestStars = 0;  // 0 while it was never won
  E_LevelId levelMax = E_LevelId::_1_1;
};

// What the win changes.
struct Win {
  E_LevelId nextLevel{};  // the one after, or the last again
  E_LevelId levelMax{};
  int bestStars = 0;
  int levelForReward = 0;         // whose unlock the main menu is to announce, or 0
  bool completesMission = false;  // the mission of winning an adventure level
  bool willShowCup = false;       // the last level was won for the first time
};

Win WinOf(const WonLevel& won, E_LevelId lastLevel);

// Whether the main menu has something to announce after the level's first win.
bool IsLevelForRewardUnlock(E_LevelId level);

// The pets that the player may take into a level, in the order in which they come.
std::vector<E_PetId> PetsUnlocked(E_LevelId levelMax, bool didShareRewardRarePet);

}  // namespace mirt::tank
