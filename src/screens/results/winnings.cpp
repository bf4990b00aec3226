#include "screens/results/winnings.h"

#include <algorithm>
#include <utility>

#include "core/daily/missions.h"
#include "core/persistence/repairer.h"
#include "core/persistence/reward_owed.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/services/leaderboards.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_services.h"
#include "core/state/table_records.h"
#include "screens/hud/live_run.h"
#include "screens/results/result_rules.h"
#include "tank/rules/displays.h"
#include "tank/rules/mode.h"
#include "tank/rules/money.h"
#include "tank/rules/rewards.h"

namespace mirt {
namespace {

using UtilsMirt::IsAdventure;

void RecordRushWin() {
  if (GB.QUANTITY_RUSH_TANK < CS::QUANTITY_RUSH_TANK_MAX) {
    ++GB.QUANTITY_RUSH_TANK;
    SaveField(GB.QUANTITY_RUSH_TANK);
  }
  UtilsMirt::SetStatusMission(E_MissionId::WinAGameInRushMode, CS::MISSION_STATUS_CLAIM);
}

// The total and the best scores are the win's from its own frame on. The score is stored with what
// the win owes of it.
void StoreScores(const M_GameSaved& run) {
  SaveField(GB.score);
  GB.scoreTotal = Repairer::Sum(GB.scoreTotal, run.scoreStage);
  SaveField(GB.scoreTotal);
  UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_SCORE_TOTAL, GB.scoreTotal);
  if (!IsAdventure()) UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_RUSH, run.moneyGreen);
}

}  // namespace

void Winnings::Owe() {
  const M_LevelData& level = *ManagerGame::instance->levelData;
  const M_GameSaved& run = LiveRun();
  M_RewardOwed owed{.isDoubleOffered = true};
  if (IsAdventure()) {
    UtilsMirt::CalculateRewardsForLevelComplete();
    owed.diamonds = HoldsDiamonds(level) ? level.rewardQuantity : 0;
    if (GB.rewardDna) {
      owed.petId = GB.rewardDna->petId;
      owed.dna = GB.rewardDna->quantity;
    }
    // The level has added its score to the player's as it went, with no level-up. It is owed
    // instead, and the count adds it again with its level-ups.
    owed.score = run.scoreStage;
    GB.score = std::max(GB.score - run.scoreStage, 0);
  } else {
    GB.rewardMoney = {E_MoneyId::Gem1, RushReward(level.percentRewardRush, run.moneyGreen)};
    GB.rewardDna.reset();
    RecordRushWin();
  }
  owed.diamonds += GB.rewardMoney->quantity;
  UtilsMirt::OweReward(owed);
  StoreScores(run);
  UtilsMirt::SyncNow();
}

Winnings Winnings::OfRun() {
  Winnings winnings;
  winnings.owesScore_ = winnings.owesRewards_ = true;
  winnings.diamonds_ = GB.rewardMoney ? GB.rewardMoney->quantity : 0;
  return winnings;
}

void Winnings::CountScoreUpTo(int score) {
  UtilsMirt::PayOwedScore(score - std::exchange(counted_, score), true);
}

void Winnings::CountRestOfScore() {
  if (!std::exchange(owesScore_, false) || !IsAdventure()) return;
  CountScoreUpTo(LiveRun().scoreStage);
  UtilsMirt::SyncNow();
}

bool Winnings::Double() {
  if (!UtilsMirt::OweAgain(diamonds_, GB.rewardDna ? GB.rewardDna->quantity : 0)) return false;
  diamonds_ *= 2;
  GB.rewardMoney->quantity = diamonds_;
  if (GB.rewardDna) GB.rewardDna->quantity *= 2;
  return true;
}

// Stored at every step, with what is still owed, so that the two always add up to the reward.
void Winnings::PayUpTo(int diamonds) {
  UtilsMirt::PayOwedDiamondsStep(diamonds - std::exchange(paid_, diamonds));
  UtilsMirt::UpdateBarMoneyYellowUI(false);
}

void Winnings::Settle() {
  if (!std::exchange(owesRewards_, false)) return;
  // With what is left of the score, and its level-ups.
  UtilsMirt::PayRewardOwed();
  UtilsMirt::UpdateBarMoneyYellowUI(true);
  UtilsMirt::SyncData(false);
}

}  // namespace mirt
