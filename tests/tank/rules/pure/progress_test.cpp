/*
 * Pins what a win changes and which pets the furthest level brings. WinOf gets the won level with
 * its stars, the best stars before and the furthest level, and returns the new state without
 * touching a profile.
 */
#include "tank/rules/pure/progress.h"

#include <gmock/gmock.h>

namespace mirt::tank {
namespace {

using enum E_LevelId;
using testing::ElementsAre;

TEST(TankProgress, AWinMovesOnAndOnlyAFirstWinIsAnnounced) {
  struct Case {
    WonLevel won;
    Win win;
  };
  // Best stars of 0 mark a first win, not the furthest level: _1_4 completes the mission although
  // _1_5 was already reached. After the last level the next one is still _5_9.
  const Case cases[] = {
      {{_1_1, 3, 0, _1_1}, {_1_2, _1_2, 3}},
      {{_1_4, 2, 0, _1_5}, {_1_5, _1_5, 2, 0, true}},
      {{_1_6, 2, 0, _1_6}, {_1_7, _1_7, 2, 6, true}},
      {{_1_6, 3, 2, _2_1}, {_1_7, _2_1, 3}},
      {{_1_3, 2, 3, _2_1}, {_1_4, _2_1, 3}},
      {{_4_9, 1, 0, _4_9}, {_5_1, _5_1, 1, 0, true}},
      {{_5_9, 3, 0, _5_9}, {_5_9, _5_9, 3, 45, true, true}},
      {{_5_9, 2, 3, _5_9}, {_5_9, _5_9, 3}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(test.won.level) << " " << test.won.bestStars);
    const Win win = WinOf(test.won, _5_9);
    EXPECT_EQ(win.nextLevel, test.win.nextLevel);
    EXPECT_EQ(win.levelMax, test.win.levelMax);
    EXPECT_EQ(win.bestStars, test.win.bestStars);
    EXPECT_EQ(win.levelForReward, test.win.levelForReward);
    EXPECT_EQ(win.completesMission, test.win.completesMission);
    EXPECT_EQ(win.willShowCup, test.win.willShowCup);
  }
}

TEST(TankProgress, PetsComeWithTheFurthestLevelAndTheRareOneWithSharing) {
  using enum E_PetId;
  EXPECT_THAT(PetsUnlocked(_1_1, false), ElementsAre());
  EXPECT_THAT(PetsUnlocked(_1_1, true), ElementsAre(AttackPopOutXtra));
  EXPECT_THAT(PetsUnlocked(_1_4, false), ElementsAre(CollectMoneyBottom, DropMoney));
  const std::vector<E_PetId> all = PetsUnlocked(_5_9, true);
  EXPECT_EQ(all.size(), kAllPets.size());
  // The rare pet takes its own place in the list and is not added at the end.
  EXPECT_EQ(all[12], AttackPopOutXtra);
  EXPECT_EQ(all.back(), AttackPoison);
  EXPECT_EQ(PetsUnlocked(_5_7, false).back(), AttackFrozen);
}

}  // namespace
}  // namespace mirt::tank
