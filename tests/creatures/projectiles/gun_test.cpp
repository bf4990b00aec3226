/*
 * Fires guns at bosses in a running level and checks damage, reload, freezing, homing and what a
 * bullet passes through. The tests start a level, place bosses and shoot, chiefly through
 * DamageOfShot, which reads the outcome from the boss's saved health. Where the shot itself
 * matters, they call ShootAt and look at the counters of the current run.
 */
#include "core/state/cs_prices.h"
#include "support/boss_test.h"

namespace mirt {
namespace {

using enum E_BossId;
using enum E_GunId;

class GunTest : public BossTest {
 protected:
  // What one shot takes from the boss.
  int DamageOfShot(Boss& boss, E_GunId gun, Vec2 aim) {
    Level().UpgradeGun(gun);
    // Health is refilled first, so that the gap to healthMax is the work of this shot alone and
    // one boss can serve for several shots.
    boss.AddHealth(boss.healthMax);
    ShootAt(aim);
    SecondsUntil([] { return !SceneRoot().Find("Tank/Bullet"); }, 4);
    return boss.healthMax - boss.mBossSaved->health;
  }
};

TEST_F(GunTest, EveryGunHitsTheSmallestWeaknessForItsStrength) {
  StartLevel(E_LevelId::_1_9);
  Boss& boss = Place(Seven, {4, -1});
  for (const E_GunId gun : kAllGuns) {
    EXPECT_EQ(DamageOfShot(boss, gun, boss.WeakPoint()),
              CS::STRENGTH_SHOOT_GUN[kAllGuns.IndexOf(gun)]);
  }
}

TEST_F(GunTest, TheLevelScalesDamageButTheGluttonTakesAFifth) {
  StartLevel(E_LevelId::_2_5);
  Boss& merman = Place(One, {4, 0});
  EXPECT_EQ(DamageOfShot(merman, Gun2, merman.WeakPoint()), 12);
  Boss& glutton = Place(Five, {-4, 0});
  EXPECT_EQ(DamageOfShot(glutton, Gun1, glutton.WeakPoint()), 1);
}

TEST_F(GunTest, ItWaitsForItsReloadAndEveryFifthShotOfTheFourthFreezes) {
  StartLevel(E_LevelId::_5_1);
  Boss& boss = Place(One, {4, 0});
  for (int shot = 1; shot <= 5; ++shot) {
    DamageOfShot(boss, Gun4, boss.WeakPoint());
    EXPECT_EQ(boss.mBossSaved->isFrozen, shot == 5);
  }
  ShootAt({-4, 0});
  // This tap follows the sixth shot at once, while the gun reloads, so the counter stays at 5 + 1
  // = 6.
  Tap({-4, 0});
  EXPECT_EQ(CurrentRun().counterGunShoot, 6);
}

TEST_F(GunTest, OnlyAnExplodingBulletHurtsFromTheFloor) {
  StartLevel(E_LevelId::_1_9);
  Boss& boss = Place(Three);
  const Vec2 besideIt{1.65f, CS::Y_GAME + 0.7f};
  EXPECT_EQ(DamageOfShot(boss, Gun5, besideIt), 0);
  EXPECT_EQ(DamageOfShot(boss, Gun6, besideIt), 18);
}

TEST_F(GunTest, TheSeventhHomesOnTheBossNearestTheTapAndNeedsOne) {
  StartLevel(E_LevelId::_1_9);
  Level().UpgradeGun(Gun7);
  ShootAt({0, 0});
  // With no boss placed the tap counts as no shot, yet the reload timer is set.
  EXPECT_EQ(CurrentRun().counterGunShoot, 0);
  EXPECT_GT(CurrentRun().countTimerShootGun, 0);

  Boss& left = Place(One, {-5, 3});
  Boss& right = Place(One, {5, 3});
  // From (3, -4) the right boss is about 7.3 away and the left one about 10.6.
  EXPECT_EQ(DamageOfShot(right, Gun7, {3, -4}), 20);
  EXPECT_EQ(left.mBossSaved->health, left.healthMax);
  ShootAt({3, -4});
  // The target dies while the bullet is under way, and the bullet has to go soon after it.
  right.DieNowNow(false);
  SecondsUntil([] { return !SceneRoot().Find("Tank/Bullet"); }, 0.1f);
}

TEST_F(GunTest, BulletsPassThroughTheHologramForEightSeconds) {
  StartLevel(LaterLevelOf(Four));
  Boss& witch = Place(Four, {0, 1});
  Boss& below = Place(Two);
  Attack(witch, true);
  witch.mEntitySaved->timerResting = 1000;
  SecondsUntil([&] { return witch.mBossSaved->isInvincible; }, 2);
  const double start = GameTime();
  EXPECT_GT(DamageOfShot(below, Gun1, below.WeakPoint()), 0);
  // DamageOfShot refilled only the boss below, so a hit on the witch would still show here.
  EXPECT_EQ(witch.mBossSaved->health, witch.healthMax);
  SecondsUntil([&] { return !witch.mBossSaved->isInvincible; });
  EXPECT_NEAR(GameTime() - start, 8, 0.05);
}

}  // namespace
}  // namespace mirt
