/*
 * Pins three small rules about money and kinds of fish: who pays in diamonds, what a zen fish
 * sells for, and which kinds eat others.
 */
#include "tank/rules/pure/money.h"

#include <vector>

#include <gmock/gmock.h>

namespace mirt::tank {
namespace {

TEST(TankMoney, AZenTankPaysEveryPriceInDiamonds) {
  EXPECT_FALSE(PaysInDiamonds(E_Mode::Adventure, false));
  EXPECT_FALSE(PaysInDiamonds(E_Mode::Rush, false));
  EXPECT_TRUE(PaysInDiamonds(E_Mode::Adventure, true));
  EXPECT_TRUE(PaysInDiamonds(E_Mode::VirtualTank, false));
}

TEST(TankMoney, AZenFishSellsForMoreOnTheDayItWasBought) {
  // A fish sells for 80 percent on its first day and half later, cut to a whole number: 79.2 gives
  // 79 and 49.5 gives 49.
  EXPECT_EQ(ResalePriceOfZenFish(99, true), 79);
  EXPECT_EQ(ResalePriceOfZenFish(99, false), 49);
  EXPECT_EQ(ResalePriceOfZenFish(150000, true), 120000);
  EXPECT_EQ(ResalePriceOfZenFish(150000, false), 75000);
}

TEST(TankMoney, FourKindsEatOtherFish) {
  using enum E_FishId;
  std::vector<E_FishId> carnivores;
  for (E_FishId kind : kBaseFish) {
    if (IsCarnivoreKind(kind)) carnivores.push_back(kind);
  }
  EXPECT_THAT(carnivores, testing::UnorderedElementsAre(Piranha, Terrijaw, Clam, Booling));
  EXPECT_FALSE(IsCarnivoreKind(None));
}

}  // namespace
}  // namespace mirt::tank
