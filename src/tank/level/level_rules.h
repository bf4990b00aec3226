#pragma once

#include <span>

#include "core/state/ids.h"

// What sets one adventure level or rush scene apart from another, beyond its row of the tables.

namespace mirt {

struct M_GameSaved;
struct M_LevelData;

// The fish that a run begins with, and that a revive brings back.
std::span<const E_FishId> StartingFishOfLevel(E_LevelId level);
std::span<const E_FishId> StartingFishOfRush(int scene);

bool HasTeleports(E_LevelId level);

// The mini-game that follows the level, won or lost.
E_MiniGameId MiniGameAfter(E_LevelId level);

// Leaves the level's pet in its chest only for a first win that unlocks it; else draws diamonds.
void PrepareChestReward(M_LevelData& row, E_LevelId level, bool wasWon, bool isPetUnlocked);

// The bosses of the run's next wave. Two lists take turns.
std::span<const E_BossId> TakeNextWave(const M_LevelData& row, M_GameSaved& run);
// Any boss but the last one.
E_BossId TakeNextZenBoss(M_GameSaved& run);

int CalculateStars(const M_GameSaved& run);

}  // namespace mirt
