/*
 * Computes what mini-games, missions and won adventure levels pay. Mini-game scores become gems by
 * a percentage that the game, the level and the stars set, under a common cap. Adventure levels
 * pay diamonds by stage and stars, and DNA for a drawn pet. The caller supplies the random source
 * and the pets, and does the paying.
 */
#include "tank/rules/pure/rewards.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "tank/rules/pure/stage.h"

namespace mirt::tank {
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
  // The cap applies before rounding. At 10 percent a score of 1234 gives 123 gems, and from 5000
  // on it gives 500.
  return RoundToInt(std::min(percent * score / 100, kMiniGameGemsMax));
}

float StarPercent(int stars) { return stars < 2 ? 0 : stars == 2 ? 0.5f : 1; }

const StarReward& StarRewardOf(int stars) {
  return stars == 1 ? kOneStar : stars == 2 ? kTwoStars : kThreeStars;
}

E_PetId DrawPetForDna(std::span<const E_PetId> unlocked,
                      const std::function<bool(E_PetId)>& isKnown, Random& random) {
  if (unlocked.empty()) {
    // With nothing unlocked the draw covers all pets and isKnown isn't asked; the rare pet is
    // swapped for the fallback here.
    const E_PetId pet = kAllPets[random.Index(kAllPets.size())];
    return pet == kRarePet ? kFallbackPet : pet;
  }
  const E_PetId pet = random.Pick(unlocked);
  return isKnown(pet) ? pet : kFallbackPet;
}

}  // namespace

int CalculateGemsRewarded_Pelltoss(int score) { return GemsFor(kArcadePercent, score); }

int CalculateGemsRewarded_Tollwick(int score) { return GemsFor(kArcadePercent, score); }

int CalculateGemsRewarded_Onet(int /*level*/, int stars, int score) {
  return GemsFor(4 + StarPercent(stars), score);
}

int CalculateGemsRewarded_Match3(int level, int stars, int score) {
  // The percentage is 3 below level 5, 3.1 up to level 9, and then grows: 3.2 at level 10 and 4 at
  // level 50. Three stars add 1 more.
  const float levelPercent = level < 5 ? 3 : level < 10 ? 3.1f : level / 100.0f * 2 + 3;
  return GemsFor(levelPercent + StarPercent(stars), score);
}

// The mission's number is the index, unchecked, so a new mission needs its row at the matching
// place in the table.
M_RewardMoney MissionReward(E_MissionId mission) { return kMissionRewards[ToInt(mission)]; }

M_RewardMoney LevelDiamonds(E_LevelId level, int stars) {
  // A level outside kAllLevels has a base of 0 and so pays nothing. In the second stage the base
  // is 100, and two stars make it 120.
  const int base = kAllLevels.Contains(level) ? kDiamondsPerStage * (StageOf(level) + 1) : 0;
  return {E_MoneyId::Gem1, base + static_cast<int>(StarRewardOf(stars).diamondBonus * base)};
}

std::optional<M_RewardDna> LevelDna(E_LevelId level, int stars, std::span<const E_PetId> unlocked,
                                    const std::function<bool(E_PetId)>& isKnown, Random& random) {
  if (level < kFirstLevelWithDna) return std::nullopt;
  // Levels never give the rare pet's DNA.
  const E_PetId pet = DrawPetForDna(unlocked, isKnown, random);
  // An unlocked rare pet can still be drawn. The fallback pet then gets the DNA of three stars,
  // whatever the stars were.
  return pet == kRarePet ? M_RewardDna{kFallbackPet, kThreeStars.dna}
                         : M_RewardDna{pet, StarRewardOf(stars).dna};
}

}  // namespace mirt::tank
