/*
 * Pins how many meals a fish needs to grow and how long a meal keeps it fed. Meals depend on the
 * kind, the size and the food, and are cut for a first fish, which only an adventure or a rush
 * has. The boost is passed in as a level and a sharing flag, so the profile is not read here.
 */
#include "tank/rules/pure/growth.h"

#include <gmock/gmock.h>

namespace mirt::tank {
namespace {

using enum E_FishChildId;
using Food = E_FoodQuality;

TEST(TankGrowth, OnlyAnAdventureOrARushStartsWithFirstFish) {
  EXPECT_TRUE(IsFirstFish(E_Mode::Adventure, true));
  EXPECT_TRUE(IsFirstFish(E_Mode::Rush, true));
  EXPECT_FALSE(IsFirstFish(E_Mode::VirtualTank, true));
  EXPECT_FALSE(IsFirstFish(E_Mode::Adventure, false));
}

TEST(TankGrowth, BetterFoodGrowsAGuppyOrAMotherInFewerMeals) {
  const E_FoodQuality foods[] = {Food::One,  Food::Two,  Food::Three,
                                 Food::Four, Food::Five, Food::Seven};
  // The three lists go together by index: on Food::Two, at index 1, a small fish needs 2 meals and
  // a medium one 4.
  const int small[] = {3, 2, 2, 1, 1, 1};
  const int medium[] = {5, 4, 3, 2, 1, 1};
  // Any level after the first, without the shared boost, leaves the plain count.
  const FirstFishBoost later{E_LevelId::_1_2};
  for (int i = 0; i < std::ssize(foods); ++i) {
    SCOPED_TRACE(ToInt(foods[i]));
    for (E_FishId fish : {E_FishId::Goldie, E_FishId::Mom}) {
      EXPECT_EQ(MealsToGrow(fish, Small, foods[i], false, later), small[i]);
      EXPECT_EQ(MealsToGrow(fish, Medium, foods[i], false, later), medium[i]);
      EXPECT_EQ(MealsToGrow(fish, Large, foods[i], false, later), 1);
    }
    EXPECT_EQ(MealsToGrow(E_FishId::Jelly, Small, foods[i], false, later), 1);
  }
}

TEST(TankGrowth, TheFirstFishGrowQuickerInTheFirstLevelAndWithTheSharedBoost) {
  struct Case {
    E_FishId fish;
    E_FishChildId size;
    bool isFirstFish;
    FirstFishBoost boost;
    int meals;
  };
  // A medium Goldie on the plainest food needs 5 meals. As a first fish it needs 2 in the first
  // level and 1 with the shared boost. A fish that is not a first fish gains from neither, and a
  // large one needs 1 meal as it is.
  const Case cases[] = {
      {E_FishId::Goldie, Small, true, {E_LevelId::_1_1}, 2},
      {E_FishId::Goldie, Medium, true, {E_LevelId::_1_1}, 2},
      {E_FishId::Piranha, Small, true, {E_LevelId::_1_1}, 2},
      {E_FishId::Goldie, Large, true, {E_LevelId::_1_1}, 1},
      {E_FishId::Goldie, Small, false, {E_LevelId::_1_1}, 3},
      {E_FishId::Goldie, Medium, true, {E_LevelId::_1_2}, 5},
      {E_FishId::Goldie, Medium, true, {E_LevelId::_1_2, true}, 1},
      {E_FishId::Goldie, Small, false, {E_LevelId::_1_2, true}, 3},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(expected.fish) << " " << ToInt(expected.size) << " "
                                    << expected.isFirstFish << " " << ToInt(expected.boost.level));
    EXPECT_EQ(
        MealsToGrow(expected.fish, expected.size, Food::One, expected.isFirstFish, expected.boost),
        expected.meals);
  }
}

TEST(TankGrowth, BetterFoodKeepsALargeFishFedLonger) {
  // Each step from One to Four adds 0.4, but Five and Seven are back at 1, so a higher quality is
  // not always a longer meal. Medium fish stay at 1 whatever they eat.
  const std::pair<E_FoodQuality, float> ratios[] = {{Food::One, 1},      {Food::Two, 1.4f},
                                                    {Food::Three, 1.8f}, {Food::Four, 2.2f},
                                                    {Food::Five, 1},     {Food::Seven, 1}};
  for (const auto& [food, ratio] : ratios) {
    EXPECT_EQ(CalculateRatioTimerHungry(food, Large), ratio) << ToInt(food);
    EXPECT_EQ(CalculateRatioTimerHungry(food, King), ratio) << ToInt(food);
    EXPECT_EQ(CalculateRatioTimerHungry(food, Medium), 1) << ToInt(food);
  }
}

}  // namespace
}  // namespace mirt::tank
