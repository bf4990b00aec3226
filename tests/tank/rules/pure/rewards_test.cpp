/*
 * Pins what mini games, missions and won levels pay. The money rules are plain tables of input and
 * result. The DNA of a level also needs the unlocked pets, a test of which pets are known and a
 * source of random numbers, so the last test counts many draws to see how the chances are shared
 * out.
 */
#include "tank/rules/pure/rewards.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace mirt::tank {
namespace {

using enum E_LevelId;
using enum E_PetId;

TEST(TankRewards, MiniGameDiamondsRoundTiesToEvenAndAreCapped) {
  struct Case {
    // One signature serves all four games. The lambdas below capture nothing, so they convert to
    // this pointer, and they drop the level and stars that their games do not use.
    int (*reward)(int level, int stars, int score);
    int level;
    int stars;
    int score;
    int diamonds;
  };
  const auto pelltoss = [](int, int, int score) { return CalculateGemsRewarded_Pelltoss(score); };
  const auto tollwick = [](int, int, int score) { return CalculateGemsRewarded_Tollwick(score); };
  // A tenth of 25 is 2.5 and goes down to 2, while a tenth of 35 is 3.5 and goes up to 4. The
  // score of 9000 shows the cap of 500.
  const Case cases[] = {
      {pelltoss, 0, 0, 25, 2},
      {pelltoss, 0, 0, 35, 4},
      {tollwick, 0, 0, 0, 0},
      {tollwick, 0, 0, 5005, 500},
      {tollwick, 0, 0, 9000, 500},
      {CalculateGemsRewarded_Onet, 1, 1, 100, 4},
      {CalculateGemsRewarded_Onet, 1, 2, 100, 4},
      {CalculateGemsRewarded_Onet, 1, 3, 1000, 50},
      {CalculateGemsRewarded_Match3, 4, 1, 250, 8},
      {CalculateGemsRewarded_Match3, 5, 2, 1000, 36},
      {CalculateGemsRewarded_Match3, 9, 1, 1000, 31},
      {CalculateGemsRewarded_Match3, 20, 3, 1000, 44},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.level << " " << test.stars << " " << test.score);
    EXPECT_EQ(test.reward(test.level, test.stars, test.score), test.diamonds);
  }
}

TEST(TankRewards, EachMissionPaysItsOwn) {
  using enum E_MissionId;
  const std::pair<E_MissionId, M_RewardMoney> rewards[] = {
      {UpgradeAStarForAPet, {E_MoneyId::Gem3, 100}},
      {ShareGameResultOfAnyModeOnSocial, {E_MoneyId::Gem3, 50}},
      {WinAGameInMatchRushMode, {E_MoneyId::Gem3, 50}},
      {BuyAFishForVirtualTank, {E_MoneyId::Gem1, 10}},
      {BuyARarestFishForVirtualTank, {E_MoneyId::Gem5, 300}},
  };
  for (const auto& [mission, reward] : rewards) {
    EXPECT_EQ(MissionReward(mission), reward) << ToInt(mission);
  }
}

TEST(TankRewards, ALevelPaysDiamondsByStageAndStars) {
  struct Case {
    E_LevelId level;
    int stars;
    int diamonds;
  };
  // The figures fit the stage times 50 plus 5 for each star, so _5_9 with three stars pays 5 * 65
  // = 325. No stars pay like three, and a value past the last level pays 0.
  const Case cases[] = {
      {_1_1, 1, 55},  {_1_9, 2, 60},  {_1_5, 3, 65}, {_2_1, 2, 120},
      {_5_1, 1, 275}, {_5_9, 3, 325}, {_1_2, 0, 65}, {static_cast<E_LevelId>(46), 3, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(test.level) << " " << test.stars);
    EXPECT_EQ(LevelDiamonds(test.level, test.stars),
              (M_RewardMoney{E_MoneyId::Gem1, test.diamonds}));
  }
}

TEST(TankRewards, ALevelPaysTheDnaOfAnUnlockedPetButNeverOfTheRareOne) {
  const auto isKnown = [](E_PetId pet) { return pet != Lightning; };
  struct Case {
    E_LevelId level;
    int stars;
    std::vector<E_PetId> unlocked;
    std::optional<M_RewardDna> dna;
  };
  // Each star is worth 2 DNA. An unlocked pet that is not known gives way to CollectMoneyBottom at
  // the same 4, but when the rare pet gives way the amount is 6.
  const Case cases[] = {
      {_1_5, 3, {Feeder}, std::nullopt},
      {_1_6, 1, {Feeder}, M_RewardDna{Feeder, 2}},
      {_5_9, 2, {Feeder}, M_RewardDna{Feeder, 4}},
      {_5_9, 3, {Feeder}, M_RewardDna{Feeder, 6}},
      {_1_9, 2, {AttackPopOutXtra}, M_RewardDna{CollectMoneyBottom, 6}},
      {_1_9, 2, {Lightning}, M_RewardDna{CollectMoneyBottom, 4}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(test.level) << " " << test.stars);
    // One unlocked pet leaves one outcome, so the seed does not matter.
    Random random;
    EXPECT_EQ(LevelDna(test.level, test.stars, test.unlocked, isKnown, random), test.dna);
  }
}

TEST(TankRewards, ThePetOfTheDnaIsDrawnOnlyWhenALevelPaysIt) {
  const auto isKnown = [](E_PetId) { return true; };
  const std::vector<E_PetId> unlocked = {Feeder, Mom, Sing};
  Random random(7);
  // Both generators start from the same seed, so equal bits afterwards prove that the unpaid level
  // drew nothing.
  Random untouched(7);
  EXPECT_EQ(LevelDna(_1_5, 3, unlocked, isKnown, random), std::nullopt);
  EXPECT_EQ(random.Bits(), untouched.Bits());

  std::map<E_PetId, int> drawn;
  std::map<E_PetId, int> drawnFromAll;
  for (int i = 0; i < 3000; ++i) {
    ++drawn[LevelDna(_2_1, 2, unlocked, isKnown, random)->petId];
    ++drawnFromAll[LevelDna(_2_1, 2, {}, isKnown, random)->petId];
  }
  EXPECT_THAT(drawn, testing::SizeIs(3));
  for (const auto& [pet, times] : drawn) EXPECT_NEAR(times, 1000, 150) << ToInt(pet);
  // Any pet while none is unlocked, the rare one's chance going to the first pet that is.
  EXPECT_THAT(drawnFromAll, testing::SizeIs(kAllPets.size() - 1));
  // Asked with contains, because the index operator would add the missing pet with a count of 0.
  EXPECT_FALSE(drawnFromAll.contains(AttackPopOutXtra));
  // It takes its own share and the rare pet's, hence the factor of 2.
  EXPECT_NEAR(drawnFromAll[CollectMoneyBottom], 2 * 3000 / kAllPets.size(), 80);
}

}  // namespace
}  // namespace mirt::tank
