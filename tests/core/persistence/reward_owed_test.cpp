#include "core/persistence/reward_owed.h"

#include <gmock/gmock.h>

#include "core/persistence/repairer.h"
#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "support/profile_test.h"

namespace mirt {
namespace {

using namespace UtilsMirt;

class RewardOwedTest : public ProfileTest {
 protected:
  // The next launch.
  static void Reload() {
    GB = {};
    LoadVars();
  }

  static int Dna(E_PetId pet) { return GB.PETS_INFO.At(KeyOf(pet)).dna; }
};

TEST_F(RewardOwedTest, WhatAWinOwesIsPaidOnceWhicheverWayItIsPaid) {
  OweReward({.diamonds = 60, .petId = E_PetId::DropMoney, .dna = 4, .isDoubleOffered = true});
  PayOwedDiamonds(20);
  Reload();
  EXPECT_EQ(GB.moneyYellow, 60);
  EXPECT_EQ(Dna(E_PetId::DropMoney), 4);
  EXPECT_EQ(GB.rewardOwed, M_RewardOwed{});
  Reload();
  EXPECT_EQ(GB.moneyYellow, 60);

  // A screen pays no more than is owed, and the claim is doubled once.
  OweReward({.diamonds = 10, .petId = E_PetId::DropMoney, .dna = 2, .isDoubleOffered = true});
  EXPECT_TRUE(OweAgain(10, 2));
  EXPECT_FALSE(OweAgain(10, 2));
  PayOwedDiamonds(100);
  EXPECT_EQ(GB.moneyYellow, 80);
  PayRewardOwed();
  PayRewardOwed();
  EXPECT_EQ(GB.moneyYellow, 80);
  EXPECT_EQ(Dna(E_PetId::DropMoney), 8);

  // DNA still owed to another pet goes to that pet.
  OweReward({.petId = E_PetId::Mom, .dna = 6});
  OweReward({.petId = E_PetId::Feeder, .dna = 2});
  Reload();
  EXPECT_EQ(Dna(E_PetId::Mom), 6);
  EXPECT_EQ(Dna(E_PetId::Feeder), 2);
}

TEST_F(RewardOwedTest, TheScoreThatAWinOwesIsCountedOnceWithItsLevelUps) {
  // From level 1, 50, 150 and 300 take the player up to level 4.
  OweReward({.score = 530});
  PayOwedScore(120, false);
  EXPECT_EQ(GB.level, 2);
  EXPECT_EQ(GB.score, 70);
  Reload();
  EXPECT_EQ(GB.level, 4);
  EXPECT_EQ(GB.score, 30);
  EXPECT_EQ(GB.rewardOwed, M_RewardOwed{});
  Reload();
  EXPECT_EQ(GB.level, 4);

  // No more than is owed.
  OweReward({.score = 10});
  PayOwedScore(500, false);
  PayRewardOwed();
  EXPECT_EQ(GB.score, 40);
}

TEST_F(RewardOwedTest, ADamagedRecordPaysWhatCanBePaid) {
  Save(CS::KEYSAVED_REWARD_OWED,
       M_RewardOwed{.diamonds = -5, .petId = E_PetId{7}, .dna = 4, .score = -9});
  Reload();
  EXPECT_EQ(GB.moneyYellow, 0);
  EXPECT_EQ(GB.score, 0);
  EXPECT_EQ(Dna(E_PetId::CollectMoneyBottom), 4);

  // As much as a count can hold, paid into a purse as full.
  Save(CS::KEYSAVED_PLAYER_MONEY_YELLOW, Repairer::kLargest);
  Save(CS::KEYSAVED_REWARD_OWED, M_RewardOwed{.diamonds = Repairer::kLargest,
                                              .petId = E_PetId::CollectMoneyBottom,
                                              .dna = Repairer::kLargest});
  Reload();
  EXPECT_EQ(GB.moneyYellow, Repairer::kLargest);
  EXPECT_EQ(Dna(E_PetId::CollectMoneyBottom), Repairer::kLargest);
}

}  // namespace
}  // namespace mirt
