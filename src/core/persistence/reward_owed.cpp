#include "core/persistence/reward_owed.h"

#include <algorithm>
#include <utility>

#include "core/persistence/repairer.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/startup/startup_rules.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {
namespace {

// A damaged record can owe as much as a count may hold, which the purse may hold already.
void Add(int& count, int more) { count = Repairer::Sum(count, more); }

// Takes up to that much from what is owed, and tells how much it took.
int Take(int& owed, int wanted) {
  const int taken = std::clamp(wanted, 0, owed);
  owed -= taken;
  return taken;
}

}  // namespace

void OweReward(const M_RewardOwed& reward) {
  M_RewardOwed& owed = GB.rewardOwed;
  // DNA is owed to one pet at a time: what an earlier win left goes to its pet now.
  if (reward.dna > 0 && owed.dna > 0 && owed.petId != reward.petId) PayRewardOwed();
  owed.diamonds += reward.diamonds;
  if (reward.dna > 0) {
    owed.petId = reward.petId;
    owed.dna += reward.dna;
  }
  Add(owed.score, reward.score);
  owed.isDoubleOffered = reward.isDoubleOffered;
  SaveField(GB.rewardOwed);
}

void OweGemsUpTo(int& owedSoFar, int gems) {
  if (gems <= owedSoFar) return;
  OweReward({.diamonds = gems - std::exchange(owedSoFar, gems), .isDoubleOffered = true});
}

void PayOwedDiamondsStep(int diamonds) {
  const int paid = Take(GB.rewardOwed.diamonds, diamonds);
  if (paid == 0) return;
  Add(GB.moneyYellow, paid);
  SaveField(GB.rewardOwed);
  SaveField(GB.moneyYellow);
}

void PayOwedDiamonds(int diamonds) {
  PayOwedDiamondsStep(diamonds);
  SyncNow();
}

void PayOwedScore(int score, bool isShown) {
  const int paid = Take(GB.rewardOwed.score, score);
  if (paid == 0) return;
  SaveField(GB.rewardOwed);
  AddScoreWithLevelUps(paid, isShown);
}

bool OweAgain(int diamonds, int dna) {
  M_RewardOwed& owed = GB.rewardOwed;
  if (!std::exchange(owed.isDoubleOffered, false)) return false;
  owed.diamonds += diamonds;
  if (owed.petId != E_PetId::None) owed.dna += dna;
  SaveField(GB.rewardOwed);
  SyncNow();
  return true;
}

bool PayRewardOwed() {
  if (GB.rewardOwed == M_RewardOwed{}) return false;
  PayOwedScore(GB.rewardOwed.score, false);
  const M_RewardOwed owed = std::exchange(GB.rewardOwed, {});
  Add(GB.moneyYellow, owed.diamonds);
  SaveField(GB.moneyYellow);
  if (owed.dna > 0) {
    Add(GB.PETS_INFO[KeyOf(owed.petId)].dna, owed.dna);
    SaveField(GB.PETS_INFO);
  }
  SaveField(GB.rewardOwed);
  GB.triggerSync = true;
  return true;
}

}  // namespace mirt::UtilsMirt
