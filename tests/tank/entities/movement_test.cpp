/*
 * Fish swim freely here and the tests measure averages, at four frame rates with the same limits.
 * Movement that depended on the length of a frame would pass at one rate and fail at another.
 */
#include "core/state/cs_tank.h"
#include "support/aquarium_test.h"

namespace mirt {
namespace {

// The same bounds hold at every frame rate.
class MovementTest : public AquariumTest, public testing::WithParamInterface<int> {
 protected:
  // Set in the constructor, before a test starts its game through `StartWith`.
  MovementTest() { options.framesPerSecond = GetParam(); }
};

TEST_P(MovementTest, AShoalWandersInsideTheTank) {
  constexpr int kShoal = 30;
  constexpr int kSeconds = 25;
  StartWith(E_FishId::Goldie);
  for (int i = 1; i < kShoal; ++i) UtilsMirt::AddNewFish(E_FishId::Goldie, {.isJumpIn = true});
  // Lets the jumps from above finish, as the check below demands that each fish is inside the
  // tank.
  Wait(3);

  float speeds = 0;
  const Box tank{{CS::X_GAME, CS::Y_GAME}, {CS::X_END_GAME, CS::Y_END_GAME}};
  for (int second = 0; second < kSeconds; ++second) {
    Wait(1);
    for (const Entity* fish : GB.fishCurrent_All) {
      ASSERT_TRUE(tank.Contains(fish->Position()));
      speeds += Length(fish->mRigidbody2D->Velocity());
    }
  }
  // The mean of 30 * 25 = 750 samples must lie between 1.06 and 1.30.
  EXPECT_NEAR(speeds / (kShoal * kSeconds), 1.18, 0.12);
}

TEST_P(MovementTest, AHungryFishCatchesAPelletAcrossTheTank) {
  constexpr int kPellets = 24;
  Fish& fish = StartWith(E_FishId::Goldie);
  float seconds = 0;
  for (int i = 0; i < kPellets; ++i) {
    Wait(1.3f);
    fish.mEntitySaved->isHungry = true;
    // The pellet falls on the other side from the fish: at x -3 if it is right of the middle, else
    // at 4.
    UtilsMirt::AddNewFood(E_FoodQuality::One, {fish.Position().x > 0 ? -3 : 4, 3});
    seconds += SecondsUntil([] { return GB.foodsCurrent.empty(); });
    // The list of food empties whether a pellet is eaten or lost, so only the hunger tells which
    // it was.
    EXPECT_FALSE(fish.mEntitySaved->isHungry) << "pellet " << i << " reached the floor";
  }
  EXPECT_NEAR(seconds / kPellets, 3.5, 0.5);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, MovementTest, testing::Values(30, 60, 100, 120));

}  // namespace
}  // namespace mirt
