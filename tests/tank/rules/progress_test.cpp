/*
 * Runs wins and level changes against the profile and reads back both GB and what was saved. Win
 * prepares the level, the furthest level and the stars, then calls ProcessWin, which moves
 * GB.levelId on by itself, so a test that wins the same level again has to go through Win.
 */
#include "tank/rules/progress.h"

#include <gmock/gmock.h>

#include "core/daily/missions.h"
#include "core/persistence/save.h"
#include "core/state/cs_levels.h"
#include "support/profile_test.h"
#include "tank/rules/rewards.h"
#include "tank/rules/score.h"

namespace mirt {
namespace {

using namespace UtilsMirt;
using enum E_LevelId;
using testing::ElementsAre;

class ProgressTest : public ProfileTest {
 protected:
  // The furthest level is raised to the one being won but never lowered, so a replay keeps the
  // progress made.
  static void Win(E_LevelId level, int stars) {
    GB.levelId = level;
    GB.levelMax = std::max(GB.levelMax, level);
    GB.starsStage = stars;
    ProcessWin();
  }

  // Reads the save and not GB, so it also proves that the stars were written.
  static int StoredStars(E_LevelId level) {
    return LoadExisted<decltype(GB.SAVED_LEVELS)>("ksSavedLevels").At(KeyOf(level)).stars;
  }
};

TEST_F(ProgressTest, OnlyAFirstWinIsRewardedAndTheBestStarsStay) {
  Win(_1_6, 2);
  EXPECT_EQ(Load("ksPlayerLevelForReward", 0), 6);
  EXPECT_EQ(Load("ksLevelId", 0), 7);
  EXPECT_EQ(Load("ksLevelMax", 0), 7);
  EXPECT_EQ(GB.missionStatuses.At("2"), CS::MISSION_STATUS_CLAIM);

  GB.levelMax = _2_1;
  Win(_1_6, 3);
  Win(_1_6, 2);
  // The default of -1 tells a stored 0 apart from a key that was never saved.
  EXPECT_EQ(Load("ksPlayerLevelForReward", -1), 0);
  EXPECT_EQ(GB.levelMax, _2_1);
  EXPECT_EQ(StoredStars(_1_6), 3);
}

// Wins the whole adventure in order. After each level the unlocked pets must equal the chest pets
// met so far, in the same order, and the cup waits only after the last level.
TEST_F(ProgressTest, TheAdventureUnlocksEachChestsPetAndEndsWithTheCup) {
  std::vector<E_PetId> chestPets;
  std::vector<int> rewarded;
  for (E_LevelId level : kAllLevels) {
    Win(level, 3);
    const E_PetId pet = CS::DATA_LEVEL.At(level).rewardPetId;
    if (pet != E_PetId::None) chestPets.push_back(pet);
    if (GB.levelId_ForReward != 0) rewarded.push_back(GB.levelId_ForReward);
    ASSERT_EQ(GB.petsUnlocked, chestPets) << ToInt(level);
    EXPECT_EQ(GB.willShowCupInMainMenu, level == _5_9);
  }
  EXPECT_THAT(rewarded, ElementsAre(6, 9, 18, 27, 45));
  EXPECT_EQ(GB.levelId, _5_9);
  Win(_5_9, 3);
  EXPECT_FALSE(GB.willShowCupInMainMenu);
}

TEST_F(ProgressTest, ThePlayersLevelStopsAtTheTop) {
  GB.score = 55;
  SetLevel(2);
  EXPECT_EQ(GB.scoreLevelUp, 150);
  EXPECT_EQ(GB.score, 0);
  // Level 300 is the top, so 301 changes nothing and the threshold stays at 2242500.
  SetLevel(300);
  SetLevel(301);
  SetScoreLevelUp();
  EXPECT_EQ(Load("ksPlayerLevel", 0), 300);
  EXPECT_EQ(GB.scoreLevelUp, 25 * 300 * 299);
}

TEST_F(ProgressTest, ALevelPaysByStageAndStars) {
  const auto complete = [](E_LevelId level, int stars) {
    GB.levelId = level;
    GB.starsStage = stars;
    CalculateRewardsForLevelComplete();
    return GB.rewardMoney->quantity;
  };
  GB.petsUnlocked = {E_PetId::Feeder};
  EXPECT_EQ(complete(_5_1, 1), 275);
  EXPECT_EQ(complete(_1_6, 2), 60);
  EXPECT_EQ(GB.rewardDna, (M_RewardDna{E_PetId::Feeder, 4}));
  EXPECT_EQ(complete(_1_5, 3), 65);
  EXPECT_EQ(GB.rewardDna, std::nullopt);

  // With no chest pet won and the rare one shared, the rare pet is the only one unlocked. Its DNA
  // is not paid: CollectMoneyBottom gets it instead, 6 where two stars otherwise bring 4.
  GB.levelMax = _1_1;
  GB.didShareRewardRarePet = true;
  CreateListPetsUnlocked();
  EXPECT_THAT(GB.petsUnlocked, ElementsAre(E_PetId::AttackPopOutXtra));
  EXPECT_EQ(complete(_1_9, 2), 60);
  EXPECT_EQ(GB.rewardDna, (M_RewardDna{E_PetId::CollectMoneyBottom, 6}));
}

}  // namespace
}  // namespace mirt
