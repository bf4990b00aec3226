/*
 * Turns the record of a won level into stored progress. Counting may happen more than once for the
 * same finale, so the record remembers how much of its score is counted already. Ending counts a
 * last time and empties the stored record, and a skip first adds its bonus. A finale found in
 * storage is settled along the same path.
 */
#include "match3/play/finale.h"

#include <algorithm>

#include "core/persistence/repairer.h"
#include "core/persistence/reward_owed.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/unfinished_finale.h"
#include "core/services/leaderboards.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "engine/base/log.h"
#include "match3/level/level_data.h"
#include "match3/play/progress.h"
#include "tank/rules/rewards.h"

namespace mirt::match3 {
namespace {

// Adds just the growth since the last count: a score of 500 counted and then 700 adds 500 and then
// 200. The rush submits its whole score instead and leaves the total alone.
void CountScore(M_Match3Finale& finale) {
  const int more = finale.score - finale.scoreCounted;
  if (more <= 0) return;
  finale.scoreCounted = finale.score;
  if (finale.isRush) {
    return UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_MATCH_RUSH, finale.score);
  }
  GB.scoreTotalMatch3 = Repairer::Sum(GB.scoreTotalMatch3, more);
  SaveField(GB.scoreTotalMatch3);
  UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_MATCH_3, GB.scoreTotalMatch3);
}

void CountResult(M_Match3Finale& finale) {
  UtilsMirt::OweGemsUpTo(finale.gemsOwed, UtilsMirt::CalculateGemsRewarded_Match3(
                                              finale.level, finale.stars, finale.score));
  if (!finale.isRush) StoreWin(finale.level, finale.stars, finale.score);
  CountScore(finale);
}

}  // namespace

int SkipBonus(int draw, int movesLeft, int colorLimit) {
  // Multiplies before the whole-number division: a draw of 2 with 4 moves and 6 colours gives 8 /
  // 6 = 1, not 0.
  return colorLimit > 0 ? draw * movesLeft / colorLimit : 0;
}

void KeepFinale(const M_Match3Finale& finale) {
  GB.match3Finale = finale;
  SaveField(GB.match3Finale);
}

void CountFinale(M_Match3Finale& finale) {
  CountResult(finale);
  KeepFinale(finale);
}

void EndFinale(M_Match3Finale& finale) {
  // Counting needs the level number, so it comes before the reset.
  CountResult(finale);
  finale.level = 0;
  KeepFinale({});
}

void SkipFinale(M_Match3Finale& finale) {
  finale.score = Repairer::Sum(finale.score, finale.skipBonus);
  // The stars are worked out from the raised score, and never drop.
  finale.stars = std::max(finale.stars, StarsFor(finale.starScores, finale.score));
  EndFinale(finale);
}

}  // namespace mirt::match3

namespace mirt {

bool SettleMatch3Finale() {
  // A copy, because ending the finale overwrites the stored record.
  M_Match3Finale finale = GB.match3Finale;
  if (!finale.IsUnderWay()) return false;
  LogInfo("Match-three level {} was won, and its finale cut short: it ends as a skip would.",
          finale.level);
  match3::SkipFinale(finale);
  GB.triggerSync = true;
  return true;
}

}  // namespace mirt
