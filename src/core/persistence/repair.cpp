/*
 * Goes through a loaded game state part by part and mends what is missing or out of range.
 * RepairProfile passes one Repairer to each step, so its count covers them together. Within a
 * step, tables and lists are completed from `defaults` before their entries are checked, so the
 * entries just added are checked too. The runs come last, because the object counter is then set
 * from the ids found in them.
 */
#include "core/persistence/repair.h"

#include "core/persistence/repair_runs.h"
#include "core/persistence/repairer.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"

namespace mirt {
namespace {

constexpr int kLowestFrameRate = 10;
constexpr int kHighestFrameRate = 500;

// What it pays stays within what a level can give.
void RepairMatch3Finale(Repairer& repair, M_Match3Finale& finale) {
  // The level and stars below must be at least 1, which holds only for a finale under way, so an
  // idle one is left as it is.
  if (!finale.IsUnderWay()) return;
  repair.Limit("the level of the finale", finale.level, 1, CS::MATCH_3_LEVEL_RUSH_END);
  repair.Limit("the stars of the finale", finale.stars, 1, 3);
  for (int& score : finale.starScores) repair.LimitCount("a star's score", score);
  repair.LimitCount("the score of the finale", finale.score);
  repair.Limit("the bonus of a skip", finale.skipBonus, 0,
               CS::MATCH_3_SKIP_DRAW_MOST * CS::MATCH_3_SKIP_MOVES_MOST);
  repair.LimitCount("the score counted", finale.scoreCounted);
  repair.LimitCount("the diamonds owed for the finale", finale.gemsOwed);
}

void RepairPlayer(Repairer& repair, ProfileState& profile, const ProfileState& defaults) {
  // A rate outside 10 to 500 goes back to the default and not to the nearer bound: a stored 5
  // becomes `defaults.FPS`, not 10.
  repair.ReplaceUnless(profile.FPS >= kLowestFrameRate && profile.FPS <= kHighestFrameRate,
                       "the frame rate", profile.FPS, defaults.FPS);
  repair.Limit("the volume of effects", profile.settingSoundDetail, 0.0f, 1.0f);
  repair.Limit("the volume of music", profile.settingMusicDetail, 0.0f, 1.0f);
  repair.Limit("the player's level", profile.level, 1, CS::LEVEL_MAX);
  repair.LimitCount("the age", profile.age);
  repair.LimitCount("the score", profile.score);
  repair.LimitCount("the total score", profile.scoreTotal);
  repair.LimitCount("the match-three score", profile.scoreTotalMatch3);
  RepairMatch3Finale(repair, profile.match3Finale);
  repair.LimitCount("the count of diamonds", profile.moneyYellow);
  repair.LimitCount("the count of diamonds spent", profile.moneyTotalSpentVTTank);
  repair.LimitCount("the count of rating requests", profile.didAskToRate);
  // This settles the range alone. RepairProfile raises the counter further once the runs are
  // repaired.
  repair.Limit("the next object id", profile.uidFishVTTank, 1, Repairer::kLargest);
}

void RepairProgress(Repairer& repair, ProfileState& profile, const ProfileState& defaults) {
  repair.Limit("the current level", profile.levelId, kAllLevels);
  repair.Limit("the furthest level", profile.levelMax, kAllLevels);
  // The lower bound is 0 and not the first level, so a stored 0 is kept.
  repair.Limit("the level to be rewarded", profile.levelId_ForReward, 0, ToInt(kAllLevels.last));
  // Stages are completed but not checked one by one, unlike the levels and missions below.
  repair.CompleteKeys("the table of star gifts", profile.SAVED_STAGES, defaults.SAVED_STAGES);
  repair.CompleteKeys("the table of levels", profile.SAVED_LEVELS, defaults.SAVED_LEVELS);
  for (auto& [key, level] : profile.SAVED_LEVELS) {
    repair.Limit("a level's result", level.stars, 0, CS::STARS_LEVEL_MAX);
  }
  repair.CompleteKeys("the table of missions", profile.missionStatuses, defaults.missionStatuses);
  for (auto& [key, status] : profile.missionStatuses) {
    repair.Limit("a mission's status", status, CS::MISSION_STATUS_LOCKED, CS::MISSION_STATUS_DONE);
  }
}

void RepairPets(Repairer& repair, ProfileState& profile, const ProfileState& defaults) {
  repair.CompleteKeys("the table of pets", profile.PETS_INFO, defaults.PETS_INFO);
  for (auto& [key, pet] : profile.PETS_INFO) {
    repair.Limit("a pet's rank", pet.stars, 0, CS::STARS_PET_MAX);
    repair.LimitCount("a pet's DNA", pet.dna);
  }
  M_RewardOwed& owed = profile.rewardOwed;
  repair.LimitCount("the diamonds owed", owed.diamonds);
  repair.LimitCount("the DNA owed", owed.dna);
  repair.LimitCount("the score owed", owed.score);
  // The pet matters only while DNA is owed, so with a count of 0 any id passes. The test follows
  // the limit on `owed.dna` because it has to see the mended count. When it fails, the debt stays
  // and just the pet is replaced.
  repair.ReplaceUnless(owed.dna == 0 || kAllPets.Contains(owed.petId), "the pet owed DNA",
                       owed.petId, E_PetId::CollectMoneyBottom);
  repair.KeepIf("the list of rush pets", profile.ARRAY_SELECTED_PETS_RUSH,
                [](E_PetId pet) { return kAllPets.Contains(pet); });
}

void RepairPurchases(Repairer& repair, ProfileState& profile, const ProfileState& defaults) {
  // The lower bound comes from `defaults`, so a profile does not end up with fewer slots than
  // those give.
  repair.Limit("the count of pet slots", profile.QUANTITY_SLOT_PET, defaults.QUANTITY_SLOT_PET,
               CS::QUANTITY_SLOT_PET_MAX);
  repair.Limit("the count of fish slots", profile.QUANTITY_SLOT_FISH_VT_TANK,
               defaults.QUANTITY_SLOT_FISH_VT_TANK, CS::QUANTITY_SLOT_FISH_VT_TANK_MAX);
  repair.Limit("the count of Zen tanks", profile.QUANTITY_VT_TANK, 1, CS::QUANTITY_VT_TANK_MAX);
  repair.Limit("the count of rush scenes", profile.QUANTITY_RUSH_TANK, 1,
               CS::QUANTITY_RUSH_TANK_MAX);
  repair.Complete("the list of fish bought", profile.shopFish_IsBought, defaults.shopFish_IsBought);
  repair.Complete("the list of extras", profile.shopMisc_IsBought, defaults.shopMisc_IsBought);
  repair.Complete("the list of backdrops", profile.shopBackdrop_IsBought,
                  defaults.shopBackdrop_IsBought);
  repair.Complete("the list of Zen options", profile.vtTanks, defaults.vtTanks);
  // Runs after the list is completed, so the tanks taken from `defaults` are covered as well.
  for (M_VTTank& tank : profile.vtTanks) {
    repair.ReplaceUnless(tank.idBackdrop >= 0 && tank.idBackdrop < CS::QUANTITY_BACKDROP_MAX,
                         "a Zen tank's backdrop", tank.idBackdrop, 0);
  }
}

// A reward is either DNA or money. With `moneyId` None it is DNA, and `petId` must be a known pet;
// otherwise the pet is ignored and the money must be known. So 8 DNA of a known pet is sound, and
// a quantity of 0 is not, whatever the kind.
bool IsSound(const M_Reward& reward) {
  const bool isDna = reward.moneyId == E_MoneyId::None;
  return reward.quantity > 0 &&
         (isDna ? kAllPets.Contains(reward.petId) : kAllMoney.Contains(reward.moneyId));
}

void RepairDay(Repairer& repair, ProfileState& profile, const ProfileState& defaults) {
  for (int* seen :
       {&profile.shopMoney_ButtonAds_TimesSeen, &profile.shopMoney_ButtonAdsMatch3_TimesSeen}) {
    repair.LimitCount("a count of advertisements", *seen);
  }
  repair.Complete("the fish shop", profile.ARRAY_FISH_SHOP, defaults.ARRAY_FISH_SHOP);
  // One index serves both lists, so the shop must have been completed from `defaults` first. A bad
  // fish is replaced by the one in the same cell there.
  for (std::size_t cell = 0; cell < profile.ARRAY_FISH_SHOP.size(); ++cell) {
    E_FishId& fish = profile.ARRAY_FISH_SHOP[cell];
    repair.ReplaceUnless(CS::HasFishData(fish), "a fish of the shop", fish,
                         defaults.ARRAY_FISH_SHOP[cell]);
  }
  repair.Complete("the reward calendar", profile.dailyRewards, defaults.dailyRewards);
  for (std::size_t day = 0; day < profile.dailyRewards.size(); ++day) {
    M_Reward& reward = profile.dailyRewards[day];
    // The reward is replaced as a whole, so that the day does not mix a stored quantity with a
    // default kind.
    repair.ReplaceUnless(IsSound(reward), "a daily reward", reward, defaults.dailyRewards[day]);
  }
}

}  // namespace

int RepairProfile(GameState& state, const GameState& defaults) {
  Repairer repair;
  RepairPlayer(repair, state, defaults);
  RepairProgress(repair, state, defaults);
  RepairPets(repair, state, defaults);
  RepairPurchases(repair, state, defaults);
  RepairDay(repair, state, defaults);
  // Must come before HighestUuid, which follows the pointers of runs and objects without testing
  // them; this step removes or replaces the null ones.
  RepairRuns(repair, state, defaults);
  // Only some saves store the counter, so it can lag behind the objects that were stored.
  state.uidFishVTTank = std::max(state.uidFishVTTank, HighestUuid(state) + 1);
  return repair.Count();
}

}  // namespace mirt
