/*
 * Checks the states that can be laid on a boss, such as poison, fire, fear, frost, the lamp's lure
 * and slow motion, and how they mix with pauses, taps and death. The tests start an effect
 * directly on the boss and use a disabled pet where one has to supply the strength or the lure.
 */
#include "creatures/pets/pet.h"
#include "creatures/pets/pet_spawning.h"
#include "support/boss_test.h"

namespace mirt {
namespace {

using enum E_BossId;

class BossStatusTest : public BossTest {
 protected:
  // One that does nothing by itself.
  Pet& AddIdlePet(E_PetId id, Vec2 position = {-6, 3}) {
    // The pet gets three steps before it is switched off. Its body is disabled too, so it stays in
    // place while its values can still be read.
    Pet& pet = *UtilsMirt::AddNewPet(id, {.position = position});
    GetSession().Step(3);
    pet.SetEnabled(false);
    pet.mRigidbody2D->SetEnabled(false);
    return pet;
  }
};

TEST_F(BossStatusTest, PoisonHurtsEveryTwentiethFrameButNotInAPause) {
  StartLevel(E_LevelId::_5_1);
  AddIdlePet(E_PetId::AttackPoison).finalAttack = 3.9f;
  Boss& boss = Place(One);
  boss.StartPoisonous();
  GetSession().Step(40);
  // Forty frames give two doses, and 3.9 is cut to 3 for each: 2 * 3 = 6. Cutting only the sum,
  // 7.8, would have given 7.
  EXPECT_EQ(boss.mBossSaved->health, boss.healthMax - 6);
  Level().PauseGame();
  Wait(3);
  EXPECT_EQ(boss.mBossSaved->health, boss.healthMax - 6);
  Level().ResumeGame();
  // Poison lasts 5 seconds, of which 40 frames at 60 a second are spent. The 3 seconds of pause do
  // not count, so about 4.33 remain.
  EXPECT_NEAR(SecondsUntil([&] { return !boss.mEntitySaved->isPoisonous; }), 5 - 40 / 60.0f, 0.1f);
}

TEST_F(BossStatusTest, FireHurtsOnlyOnceInAWhileAndFearMakesPressesHurt) {
  StartLevel(E_LevelId::_5_1);
  AddIdlePet(E_PetId::AttackGhost).finalAttack = 7;
  Boss& boss = Place(One);
  // The flames strike at 0, 0.2 and 0.5 seconds, yet only 20 points are lost, so one strike of 10
  // was refused. The tap that follows adds nothing before fear has begun.
  for (const float pause : {0.2f, 0.3f, 0.0f}) {
    boss.DamageByPetAttackFire(10);
    Wait(pause);
  }
  Tap(boss.Position());
  EXPECT_EQ(boss.mBossSaved->health, boss.healthMax - 20);
  boss.StartFear();
  Tap(boss.Position());
  EXPECT_EQ(boss.mBossSaved->health, boss.healthMax - 27);

  Wait(5.5f);
  EXPECT_EQ(boss.mRenderer->look.burn, 0);
  EXPECT_EQ(boss.mRenderer->look.brightness, 1);
}

// A boss under the finger takes the press for the tank, which must not act on it again.
TEST_F(BossStatusTest, APressDropsOnePelletWhateverTheBossesUnderIt) {
  StartLevel(E_LevelId::_5_1);
  ASSERT_FALSE(Level().isEnableGun);
  Play("set run.moneyGreen 100\nset run.foodQuantity 9");
  Boss& boss = Place(One);
  Boss& twin = Place(One);
  Tap(twin.Position());
  EXPECT_EQ(CurrentRun().quantityFoodByUser, 1);

  twin.DieNowNow(false);
  boss.mBossSaved->isInvincible = true;
  Tap(boss.Position());
  EXPECT_EQ(CurrentRun().quantityFoodByUser, 2);
  // Two pellets at 5 each take 100 down to 90; a press acted on twice would cost more.
  EXPECT_EQ(CurrentRun().moneyGreen, 90);
}

TEST_F(BossStatusTest, AFrozenBossDoesNotBiteAndStillDiesProperly) {
  StartLevel(E_LevelId::_3_1);
  Boss& boss = Place(Five);
  boss.DamageByPetAttackFrozen(3);
  // With resting ruled out, only the frost can keep the boss from biting the fish.
  boss.mEntitySaved->isResting = false;
  const Handle<Fish> fish = Pin({1, 0});
  Wait(1);
  EXPECT_TRUE(fish);
  Hurt(boss, boss.healthMax);
  SecondsUntil([&] { return boss.skeletonAnimation->IsFinished(); }, 3);
  SecondsUntil([] { return GB.bossCurrent.empty(); }, 7);
}

TEST_F(BossStatusTest, AFrozenBossCannotBePushedOutOfSight) {
  StartLevel(E_LevelId::_3_1);
  Boss& boss = Place(One, {0, 3});
  boss.DamageByPetAttackFrozen(15);
  boss.StartThrowed();
  boss.mRigidbody2D->AddForce({0, 1200});
  Wait(2);
  EXPECT_LT(boss.Position().y, CS::Y_END_GAME - 0.5f);
}

TEST_F(BossStatusTest, TheLureLetsAnAttackFinishAndEndsWithTheLamp) {
  StartLevel(E_LevelId::_3_1);
  Pet& lamp = AddIdlePet(E_PetId::AttackLamp);
  Boss& boss = Place(Four, {4, -2});
  Attack(boss, false);
  boss.StartFollowingPetAttackLamp();
  SecondsUntil([&] { return Distance(boss.Position(), lamp.Position()) < 1; }, 10);
  lamp.DestroyManually();
  SecondsUntil([&] { return boss.mEntitySaved->isAttacking; }, 10);
}

TEST_F(BossStatusTest, SlowMotionGivesWayToAPauseAndEndsWithItsBoss) {
  StartLevel(E_LevelId::_1_5);
  Hurt(Place(One), 1000);
  EXPECT_EQ(TimeScale(), 0.35f);
  Level().PauseGame();
  Wait(2);
  // The slow motion must not set a scale of its own while the game is paused, even after two
  // seconds.
  EXPECT_EQ(TimeScale(), 0);
  Level().ResumeGame();

  Hurt(Place(One), 1000);
  Level().RemoveAllBosses(false);
  GetSession().Step();
  EXPECT_EQ(TimeScale(), 1);

  Hurt(Place(One), 1000);
  LoadScene(CS::SCENE_NAME__MAIN_MENU);
  GetSession().Step();
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace mirt
