/*
 * The rules for chests, waves of bosses and toolbar slots are called directly, with no engine or
 * scene. Some tests use rows made up on the spot, others go through the real tables of levels and
 * rush scenes, so a change to that data can fail here as well. Random rules are drawn hundreds of
 * times to reach their limits.
 */
#include "tank/level/level_rules.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/cs_levels.h"
#include "core/state/run_records.h"
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(LevelRules, TheChestHoldsItsPetOnlyForAFirstWinThatUnlocksIt) {
  for (const bool wasWon : {false, true}) {
    for (const bool isPetUnlocked : {false, true}) {
      M_LevelData row{.rewardPetId = E_PetId::Feeder};
      PrepareChestReward(row, E_LevelId::_1_9, wasWon, isPetUnlocked);
      // Of the four cases only a first win with the pet still locked keeps the pet. The other
      // three turn the reward into a gem.
      const bool holdsPet = !wasWon && !isPetUnlocked;
      EXPECT_EQ(row.rewardPetId == E_PetId::Feeder, holdsPet);
      EXPECT_EQ(row.rewardMoneyId == E_MoneyId::Gem1, !holdsPet);
    }
  }
}

TEST(LevelRules, ChestDiamondsFillTheBandOfTheLevel) {
  const struct {
    int level, least, most;
  } kCases[] = {{1, 10, 50},    {4, 10, 50},    {5, 60, 100},
                {27, 260, 300}, {28, 310, 350}, {45, 460, 500}};
  for (const auto& [level, least, most] : kCases) {
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) {
      M_LevelData row;
      // A level already won always gives diamonds, so each draw sets a quantity.
      PrepareChestReward(row, E_LevelId{level}, true, false);
      drawn.push_back(row.rewardQuantity);
    }
    // Both ends must be met exactly: level 4 still draws from 10 to 50, while level 5 starts at
    // 60.
    EXPECT_EQ(std::ranges::min(drawn), least) << level;
    EXPECT_EQ(std::ranges::max(drawn), most) << level;
  }
}

TEST(LevelRules, TwoListsOfBossesTakeTurnsAndOneRepeats) {
  const auto threeWaves = [](E_LevelId level) {
    // The run remembers whose turn it is, so the three calls share one, and each level begins with
    // a fresh one.
    M_GameSaved run;
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 3; ++i) sizes.push_back(TakeNextWave(CS::DATA_LEVEL.At(level), run).size());
    return sizes;
  };
  // Sizes 1, 2, 1 show the first list coming back after the second.
  EXPECT_THAT(threeWaves(E_LevelId::_1_7), ElementsAre(1, 2, 1));
  EXPECT_THAT(threeWaves(E_LevelId::_1_9), ElementsAre(2, 2, 2));
}

TEST(LevelRules, AZenTankNeverGetsTheSameBossTwiceRunning) {
  M_GameSaved run;
  E_BossId last = TakeNextZenBoss(run);
  for (int i = 0; i < 300; ++i) {
    const E_BossId next = TakeNextZenBoss(run);
    // The first boss is drawn before the loop, so each of the 300 draws has one to differ from.
    ASSERT_TRUE(next != last && kAllBosses.Contains(next));
    last = next;
  }
}

// The slots that a player gets by buying the second kind of fish and, if that opens it, the third.
template <class Opens>
std::vector<E_ButtonToolBarId> ReachableSlots(const M_LevelData& row, Opens opens) {
  std::vector<E_ButtonToolBarId> slots;
  if (row.slot2) std::ranges::copy(opens(row.slot2->fishId), std::back_inserter(slots));
  // The third fish counts only if the second one opened its slot. A row that opens the slot but
  // has no fish for it makes `value()` throw and fails the test.
  if (std::ranges::count(slots, kSlotThirdFish) > 0) {
    std::ranges::copy(opens(row.slot3.value().fishId), std::back_inserter(slots));
  }
  return slots;
}

TEST(SlotRules, EveryLevelCanOpenItsChestAndHasAGunForItsBosses) {
  // Starts at the second level; the first is not held to this rule.
  for (const E_LevelId level : IdRange{E_LevelId::_1_2, kAllLevels.last}) {
    SCOPED_TRACE(ToInt(level));
    const M_LevelData& row = CS::DATA_LEVEL.At(level);
    auto slots =
        ReachableSlots(row, [level](E_FishId fish) { return SlotsOpenedInLevel(fish, level); });
    std::ranges::copy(SlotsOpenedByFood(level), std::back_inserter(slots));
    EXPECT_THAT(slots, Contains(kSlotChest));
    // Works both ways: a level with bosses on its first play must open the gun, and one without
    // must not.
    EXPECT_EQ(std::ranges::count(slots, kSlotGun) > 0, !row.bossIds_1stTime.empty());
  }
  for (int scene = 0; scene < std::ssize(CS::DATA_RUSH); ++scene) {
    const auto opens = [scene](E_FishId fish) { return SlotsOpenedInRush(fish, scene); };
    EXPECT_THAT(ReachableSlots(CS::DATA_RUSH[scene], opens), Contains(kSlotGun)) << scene;
  }
}

}  // namespace
}  // namespace mirt
