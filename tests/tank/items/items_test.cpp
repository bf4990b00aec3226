/*
 * Pellets and coins are tested by tapping and dragging in a level whose one fish is held, so that
 * it neither eats nor disturbs the sums. The run starts with 200 coins and a pellet costs 5, which
 * is where the 195 in the checks comes from.
 */
#include "core/state/cs_prices.h"
#include "engine/scene/scene.h"
#include "support/aquarium_test.h"
#include "tank/entities/roster.h"

namespace mirt {
namespace {

// All that the items see of a pet.
class IdlePet : public EntityFinal {
 public:
  // Gives itself a new record and joins the global list of pets, where spawning items look for it.
  // It never leaves that list by itself.
  explicit IdlePet(E_PetId id) : EntityFinal(E_EntityType::Pet) {
    petId = id;
    BindRecord(std::make_shared<M_PetSaved>(), true);
    GB.petCurrent.emplace_back(this);
  }
  void DestroyManually() override {}
  void SetAnimationNormal(bool, E_AnimationState) override {}
};

class ItemsTest : public AquariumTest {
 protected:
  // A fish that is held eats nothing and keeps the level going.
  ItemsTest() { StartWith(E_FishId::Goldie).mEntitySaved->isBeingSwallowed = true; }

  static Money& AddCoin(Vec2 position) {
    return UtilsMirt::AddNewMoney(E_MoneyId::Coin1, position, false, 70);
  }

  const int coinValue = CS::MONEY_VALUE.At(E_MoneyId::Coin1);
};

TEST_F(ItemsTest, APelletCostsFiveAndWaitsForTheLastOne) {
  Tap({2, 0});
  Tap({3, 0});
  // The second tap comes while the first pellet is still there, so it neither drops nor costs
  // anything.
  EXPECT_EQ(GB.foodsCurrent.size(), 1u);
  EXPECT_EQ(CurrentRun().moneyGreen, 195);

  EXPECT_NEAR(SecondsUntil([] { return GB.foodsCurrent.empty(); }), 4.6, 0.5);
  EXPECT_TRUE(GB.foodAdventure.empty());
  // Four coins are one too few and five are just enough.
  CurrentRun().moneyGreen = 4;
  Tap({2, 0});
  EXPECT_TRUE(GB.foodsCurrent.empty());
  CurrentRun().moneyGreen = 5;
  Tap({2, 0});
  ASSERT_EQ(GB.foodsCurrent.size(), 1u);
  EXPECT_EQ(GB.foodsCurrent[0]->mRenderer->color.a, 1);
}

TEST_F(ItemsTest, ATapCollectsOnceAndStillFeeds) {
  const Money& coin = AddCoin({2, 1});
  Tap(coin.Position());
  Tap(coin.Position());
  Wait(1.2f);
  // One tap takes the coin and the other buys a pellet: 200 - 5 plus the coin, counted once.
  EXPECT_EQ(CurrentRun().moneyGreen, 195 + coinValue);
  EXPECT_TRUE(GB.moneyAdventure.empty());
}

TEST_F(ItemsTest, ADragSweepsUpCoins) {
  for (const float x : {-2.0f, 1.0f, 1.1f}) AddCoin({x, -4});
  Wait(1.5f);
  // With no money the drag cannot buy a pellet, so the sum is exactly that of the three coins.
  CurrentRun().moneyGreen = 0;
  Play(fmt::format("drag {} {} 0.5", Pixel({-4, -4.2f}), Pixel({5, -4.2f})));
  Wait(1.2f);
  EXPECT_EQ(CurrentRun().moneyGreen, 3 * coinValue);
}

TEST_F(ItemsTest, ACoinOnTheFloorExpiresAndItsObjectServesAgain) {
  const Money& coin = AddCoin({2, -4});
  // Keeps the record readable after the coin has gone. An expired coin is marked as collected too,
  // but pays nothing, so the balance stays at 200.
  const auto record = coin.mMoneySaved;
  EXPECT_NEAR(SecondsUntil([&] { return record->isCollected; }), 2 + 4.5, 0.1);
  EXPECT_NEAR(SecondsUntil([] { return GB.moneyCurrent_All.empty(); }), 2, 0.1);
  EXPECT_EQ(CurrentRun().moneyGreen, 200);

  // The same address shows that the object is used again. It must take a tap like a new coin.
  ASSERT_EQ(&AddCoin({2, 2}), &coin);
  Tap(coin.Position());
  Wait(1.2f);
  EXPECT_EQ(CurrentRun().moneyGreen, 195 + coinValue);
}

TEST_F(ItemsTest, EachSpawnAsksThePetsAnew) {
  auto& keeper = TankRoot().AddChild("Keeper").Add<IdlePet>(E_PetId::KeepFood);
  auto& slower = TankRoot().AddChild("Slower").Add<IdlePet>(E_PetId::SlowDownMoney);
  // The third round has the pets awake again, so a drag left over from the resting round would
  // show.
  for (const bool isResting : {false, true, false}) {
    keeper.mEntitySaved->isResting = slower.mEntitySaved->isResting = isResting;
    Food& pellet = UtilsMirt::AddNewFood(E_FoodQuality::One, {2, 2});
    Money& coin = AddCoin({2, 2});
    Wait(0.1f);
    EXPECT_EQ(pellet.mRigidbody2D->Drag(), isResting ? 0.5f : 5);
    EXPECT_EQ(coin.mRigidbody2D->Drag(), isResting ? 1.5f : 5);
    pellet.DestroyManually();
    coin.DestroyManually();
  }
  // The list would otherwise keep pets that belong to this test's scene.
  GB.petCurrent.clear();
}

}  // namespace
}  // namespace mirt
