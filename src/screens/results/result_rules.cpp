/*
 * Works out what follows from a finished run: the diamonds for a rush scene's coins, whether an
 * interstitial is due after a win, and the texts for sharing. The functions keep no state of their
 * own; they read the current mode and the counters in `GB`.
 */
#include "screens/results/result_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/services/manager_ads.h"
#include "core/services/recommend.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_services.h"
#include "core/state/table_records.h"
#include "core/utils/format.h"
#include "tank/rules/mode.h"

namespace mirt {

int RushReward(float percent, int coins) {
  // The fraction is dropped: 15 percent of 250 coins is 37.5, which pays 37.
  return static_cast<int>(percent * static_cast<float>(coins) / 100);
}

bool HoldsDiamonds(const M_LevelData& level) {
  return level.rewardPetId == E_PetId::None && level.rewardMoneyId != E_MoneyId::None;
}

bool IsInterstitialDueAfterWin() {
  const int start = GB.FREQUENCY_ADS_INTERSTITIAL_WIN_START;
  if (UtilsMirt::IsAdventure()) {
    return ManagerAds::IsInterstitialDue(GB.winsMirt, start,
                                         GB.FREQUENCY_ADS_INTERSTITIAL_WIN_STEP);
  }
  // A start of 1 would make the divisor zero, so it is ruled out first and no advertisement is
  // due. With a start of 4, wins 3, 6 and 9 are due.
  return start != 1 && GB.winsMirt % (start - 1LL) == 0;
}

ShareTexts ShareTextsOfWin(E_LevelId levelWon) {
  const std::string links = UtilsMirt::ShareFooter();
  if (!UtilsMirt::IsAdventure()) {
    const std::string boast = CS::SHARE_TEXT_RUSH + CS::SHARE_TEXT_SUFFIX;
    return {CS::ANALYTIC_EVENT_MIRT_BUTTON_WIN, boast, boast + links};
  }
  std::string level = "_" + UtilsMirt::GetLevelName(levelWon);
  std::ranges::replace(level, '-', '_');
  const std::string text = CS::SHARE_TEXT + level + CS::SHARE_TEXT_SUFFIX + links;
  return {CS::ANALYTIC_EVENT_MIRT_BUTTON_WIN, text, text};
}

}  // namespace mirt
