#include "screens/results/winnings.h"

#include <algorithm>
#include <utility>

#include "core/daily/missions.h"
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

Winnings Winnings::OfRun() {
  Winnings winnings;
  winnings.owesScore_ = winnings.owesRewards_ = true;
  if (IsAdventure()) {
    UtilsMirt::CalculateRewardsForLevelComplete();
    winnings.diamonds_ = GB.rewardMoney->quantity;
    // The level has added its score as it went. The count adds it again, this time with level-ups.
    GB.score = std::max(GB.score - LiveRun().scoreStage, 0);
  } else {
    winnings.diamonds_ =
        RushReward(ManagerGame::instance->levelData->percentRewardRush, LiveRun().moneyGreen);
    GB.rewardDna.reset();
  }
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

void Winnings::Double() {
  diamonds_ *= 2;
  if (IsAdventure()) GB.rewardMoney->quantity = diamonds_;
  if (GB.rewardDna) GB.rewardDna->quantity *= 2;
}

void Winnings::PayUpTo(int diamonds) {
  UtilsMirt::AddMoneyYellow(diamonds - std::exchange(paid_, diamonds), false);
  UtilsMirt::UpdateBarMoneyYellowUI(false);
}

void Winnings::Settle() {
  StoreScore();
  if (!std::exchange(owesRewards_, false)) return;
  UtilsMirt::AddMoneyYellow(diamonds_ - std::exchange(paid_, diamonds_), true);
  UtilsMirt::UpdateBarMoneyYellowUI(true);
  if (!IsAdventure()) RecordRushWin();
  if (GB.rewardDna) {
    GB.PETS_INFO[KeyOf(GB.rewardDna->petId)].dna += GB.rewardDna->quantity;
    SaveField(GB.PETS_INFO);
  }
  UtilsMirt::SyncData(false);
}

}  // namespace mirt
