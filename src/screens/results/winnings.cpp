#include "screens/results/winnings.h"

#include <algorithm>
#include <utility>

#include "core/daily/missions.h"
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

}  // namespace

void Winnings::Owe() {
  const M_LevelData& level = *ManagerGame::instance->levelData;
  M_RewardOwed owed{.isDoubleOffered = true};
  if (IsAdventure()) {
    UtilsMirt::CalculateRewardsForLevelComplete();
    owed.diamonds = HoldsDiamonds(level) ? level.rewardQuantity : 0;
    if (GB.rewardDna) {
      owed.petId = GB.rewardDna->petId;
      owed.dna = GB.rewardDna->quantity;
    }
  } else {
    GB.rewardMoney = {E_MoneyId::Gem1, RushReward(level.percentRewardRush, LiveRun().moneyGreen)};
    GB.rewardDna.reset();
    RecordRushWin();
  }
  owed.diamonds += GB.rewardMoney->quantity;
  UtilsMirt::OweReward(owed);
}

Winnings Winnings::OfRun() {
  Winnings winnings;
  winnings.owesScore_ = winnings.owesRewards_ = true;
  winnings.diamonds_ = GB.rewardMoney ? GB.rewardMoney->quantity : 0;
  // The level has added its score as it went. The count adds it again, this time with level-ups.
  if (IsAdventure()) GB.score = std::max(GB.score - LiveRun().scoreStage, 0);
  return winnings;
}

void Winnings::CountScoreUpTo(int score) {
  AddScoreWithLevelUps(score - std::exchange(counted_, score));
}

void Winnings::StoreScore() {
  if (!std::exchange(owesScore_, false)) return;
  if (IsAdventure()) CountScoreUpTo(LiveRun().scoreStage);
  GB.scoreTotal += LiveRun().scoreStage;
  SaveField(GB.score);
  SaveField(GB.scoreTotal);
  UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_SCORE_TOTAL, GB.scoreTotal);
  if (!IsAdventure()) {
    UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_RUSH, LiveRun().moneyGreen);
  }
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
  UtilsMirt::PayOwedDiamonds(diamonds - std::exchange(paid_, diamonds));
  UtilsMirt::UpdateBarMoneyYellowUI(false);
}

void Winnings::Settle() {
  StoreScore();
  if (!std::exchange(owesRewards_, false)) return;
  UtilsMirt::PayRewardOwed();
  UtilsMirt::UpdateBarMoneyYellowUI(true);
  UtilsMirt::SyncData(false);
}

}  // namespace mirt
