#include "tank/rules/pure/money.h"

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
  EXPECT_EQ(ResalePriceOfZenFish(99, true), 79);
  EXPECT_EQ(ResalePriceOfZenFish(99, false), 49);
  EXPECT_EQ(ResalePriceOfZenFish(150000, true), 120000);
  EXPECT_EQ(ResalePriceOfZenFish(150000, false), 75000);
}

TEST(TankMoney, FourKindsEatOtherFish) {
  using enum E_FishId;
  for (E_FishId kind : kBaseFish) {
    const bool isCarnivore = kind == Piranha || kind == Terrijaw || kind == Clam || kind == Booling;
    EXPECT_EQ(IsCarnivoreKind(kind), isCarnivore) << ToInt(kind);
  }
}

}  // namespace
}  // namespace mirt::tank
