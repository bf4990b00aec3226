#include "tank/rules/rewards.h"

#include <algorithm>

#include "core/state/cs_language.h"
#include "core/state/gb.h"
#include "engine/base/random.h"
#include "tank/rules/mode.h"

namespace mirt::UtilsMirt {
namespace {

constexpr float kMiniGameGemsMax = 500;
constexpr float kArcadePercent = 10;

// In the order of `E_MissionId`.
constexpr M_RewardMoney kMissionRewards[] = {
    {E_MoneyId::Gem3, 100}, {E_MoneyId::Gem3, 50}, {E_MoneyId::Gem3, 100}, {E_MoneyId::Gem3, 100},
    {E_MoneyId::Gem3, 50},  {E_MoneyId::Gem1, 10}, {E_MoneyId::Gem4, 100}, {E_MoneyId::Gem5, 300},
};

struct StarReward {
  float diamondBonus;
  int dna;
};

constexpr StarReward kOneStar{0.1f, 2};
constexpr StarReward kTwoStars{0.2f, 4};
constexpr StarReward kThreeStars{0.3f, 6};
constexpr int kDiamondsPerStage = 50;
constexpr E_LevelId kFirstLevelWithDna = E_LevelId::_1_6;
constexpr E_PetId kFallbackPet = E_PetId::CollectMoneyBottom;
constexpr E_PetId kRarePet = E_PetId::AttackPopOutXtra;

int GemsFor(float percent, int score) {
  return RoundToInt(std::min(percent * score / 100, kMiniGameGemsMax));
}

float StarPercent(int stars) { return stars < 2 ? 0 : stars == 2 ? 0.5f : 1; }

E_PetId DrawPetForDna() {
  if (GB.petsUnlocked.empty()) {
    const E_PetId pet = kAllPets[RulesRandom().Index(kAllPets.size())];
    return pet == kRarePet ? kFallbackPet : pet;
  }
  const E_PetId pet = RulesRandom().Pick(GB.petsUnlocked);
  return GB.PETS_INFO.Contains(KeyOf(pet)) ? pet : kFallbackPet;
}

}  // namespace

int CalculateGemsRewarded_Pelltoss(int score) { return GemsFor(kArcadePercent, score); }

int CalculateGemsRewarded_Tollwick(int score) { return GemsFor(kArcadePercent, score); }

int CalculateGemsRewarded_Onet(int /*level*/, int stars, int score) {
  return GemsFor(4 + StarPercent(stars), score);
}

int CalculateGemsRewarded_Match3(int level, int stars, int score) {
  const float levelPercent = level < 5 ? 3 : level < 10 ? 3.1f : level / 100.0f * 2 + 3;
  return GemsFor(levelPercent + StarPercent(stars), score);
}

void CalculateRewardsForMissions() {
  for (auto& [id, mission] : CS::MISSIONS) mission.rewardMoney = kMissionRewards[ToInt(id)];
}

void CalculateRewardsForLevelComplete() {
  const StarReward& stars = GB.starsStage == 1   ? kOneStar
                            : GB.starsStage == 2 ? kTwoStars
                                                 : kThreeStars;
  const int base =
      kAllLevels.Contains(GB.levelId) ? kDiamondsPerStage * (StageOf(GB.levelId) + 1) : 0;
  GB.rewardMoney = {E_MoneyId::Gem1, base + static_cast<int>(stars.diamondBonus * base)};

  GB.rewardDna.reset();
  if (GB.levelId < kFirstLevelWithDna) return;
  // Levels never give the rare pet's DNA.
  const E_PetId pet = DrawPetForDna();
  GB.rewardDna =
      pet == kRarePet ? M_RewardDna{kFallbackPet, kThreeStars.dna} : M_RewardDna{pet, stars.dna};
}

}  // namespace mirt::UtilsMirt
