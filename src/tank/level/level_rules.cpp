/*
 * Answers what sets levels and scenes apart, from the starting fish to the stars. The comparisons
 * rely on E_LevelId rising in play order. PrepareChestReward writes to the level's row, and the
 * two boss functions write their turn into the run's record, so a call to them is more than a
 * query.
 */
#include "tank/level/level_rules.h"

#include <algorithm>

#include "core/state/run_records.h"
#include "core/state/table_records.h"
#include "core/utils/random.h"

namespace mirt {
namespace {

using enum E_LevelId;

constexpr E_FishId kTwoGoldies[] = {E_FishId::Goldie, E_FishId::Goldie};
constexpr E_FishId kOneMom[] = {E_FishId::Mom};
constexpr int kFirstRushWithMom = 3;

constexpr E_LevelId kTeleportLevels[] = {_1_8, _1_9, _2_4, _2_8, _3_4,
                                         _3_8, _4_4, _4_8, _5_4, _5_8};
constexpr E_LevelId kArenaLevels[] = {_1_8, _2_8, _3_8, _4_8};
constexpr E_LevelId kGalleryLevels[] = {_2_5, _3_5, _4_5, _5_5};

// From each of these levels on, a chest holds one band of diamonds more.
constexpr E_LevelId kChestSteps[] = {_1_5, _2_1, _2_5, _3_1, _3_5, _4_1, _4_5, _5_1, _5_5};
constexpr int kChestBandWidth = 5;
constexpr int kDiamondsPerUnit = 10;

bool IsAmong(std::span<const E_LevelId> levels, E_LevelId level) {
  return std::ranges::find(levels, level) != levels.end();
}

int DrawChestDiamonds(E_LevelId level) {
  // upper_bound counts the steps at or below the level, so kChestSteps must stay sorted. Level
  // _2_1 has passed two steps: band 2 draws from 11 to 15, times ten, for 110 to 150 diamonds. A
  // level before _1_5 has band 0 and draws from 1 to 5.
  const int band = static_cast<int>(std::ranges::upper_bound(kChestSteps, level) - kChestSteps);
  return kDiamondsPerUnit * RandomInt(band * kChestBandWidth + 1, (band + 1) * kChestBandWidth);
}

}  // namespace

std::span<const E_FishId> StartingFishOfLevel(E_LevelId level) {
  if (level >= _4_1) return kOneMom;
  return kTwoGoldies;
}

std::span<const E_FishId> StartingFishOfRush(int scene) {
  if (scene >= kFirstRushWithMom) return kOneMom;
  return kTwoGoldies;
}

bool HasTeleports(E_LevelId level) { return IsAmong(kTeleportLevels, level); }

E_MiniGameId MiniGameAfter(E_LevelId level) {
  if (IsAmong(kArenaLevels, level)) return E_MiniGameId::Tollwick;
  return IsAmong(kGalleryLevels, level) ? E_MiniGameId::Pelltoss : E_MiniGameId::None;
}

void PrepareChestReward(M_LevelData& row, E_LevelId level, bool wasWon, bool isPetUnlocked) {
  if (row.rewardPetId != E_PetId::None && !wasWon && !isPetUnlocked) return;
  // The row itself loses its pet here, so a later call for the same row draws diamonds again.
  row.rewardPetId = E_PetId::None;
  row.rewardMoneyId = E_MoneyId::Gem1;
  row.rewardQuantity = DrawChestDiamonds(level);
}

std::span<const E_BossId> TakeNextWave(const M_LevelData& row, M_GameSaved& run) {
  // Zero means that the first list is due. The turn changes even if the second list is empty and
  // the first has to serve again.
  const bool isSecondTurn = run.timeSpawnBoss != 0;
  run.timeSpawnBoss = isSecondTurn ? 0 : 1;
  return isSecondTurn && !row.bossIds_NextTimes.empty() ? row.bossIds_NextTimes
                                                        : row.bossIds_1stTime;
}

E_BossId TakeNextZenBoss(M_GameSaved& run) {
  int index = RandomInt(0, kAllBosses.size() - 1);
  // A repeated index moves on by one, and the modulo brings the end of the list back to its start.
  if (index == run.indexBossIdLast) index = (index + 1) % kAllBosses.size();
  run.indexBossIdLast = index;
  return kAllBosses[index];
}

int CalculateStars(const M_GameSaved& run) {
  // With no bosses to destroy, 0 >= 0 gives three stars.
  return run.quantityBossDestroyed >= run.quantityBoss ? 3 : 2;
}

}  // namespace mirt
