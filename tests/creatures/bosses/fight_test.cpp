/*
 * Plays whole boss fights in the simulated tank and checks how they begin, how they pay and what
 * is left after a save and restore. The parameterised tests run once for each of nine boss kinds.
 * They reach the boss through GB, which is looked up anew after each restore, and drive the game
 * forward by waiting on conditions. Restocking before each check keeps prey available, so a long
 * wait does not end for lack of fish. The remaining tests cover single rules: the serpent's lives,
 * the gun lesson, two bosses in one wave and the zen tank.
 */
#include "support/boss_test.h"
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

using enum E_BossId;

class LongBossFightTest : public BossTest, public testing::WithParamInterface<E_BossId> {
 protected:
  // Looks the boss up on each call, so the same expression works before and after
  // CloseAndContinue. It needs at least one boss in the list, which is why the restore helper
  // asserts the size first.
  static Boss& TheBoss() { return *GB.bossCurrent.at(0)->bossComp; }

  // A shoal that never runs out and never starves.
  void Restock() {
    while (GB.fishCurrent_All.size() < 12) UtilsMirt::AddNewFish(E_FishId::Goldie);
    for (const Entity* fish : GB.fishCurrent_All) {
      // Runs before each check in FightUntil, so hunger keeps starting from zero while a fight
      // goes on.
      fish->creatureComp->mEntitySaved->timerHungryElapsed = 0;
    }
  }

  void FightUntil(const std::function<bool(const M_BossSaved&)>& condition) {
    // The condition gets the boss's saved record as it is at that check, and the tank is restocked
    // before the condition is asked.
    SecondsUntil([&] {
      Restock();
      return condition(*TheBoss().mBossSaved);
    });
  }

  // The boss comes back as it was, and goes on to start an attack and to finish it.
  void ExpectToCarryOnFrom(const char* moment) {
    SCOPED_TRACE(moment);
    // This must be a copy and not a reference: it holds the state from before the restore, to
    // compare with the record of the boss that comes back.
    const M_BossSaved before = *TheBoss().mBossSaved;
    const Vec2 position = TheBoss().Position();
    CloseAndContinue();
    ASSERT_EQ(GB.bossCurrent.size(), 1);
    const M_BossSaved& after = *TheBoss().mBossSaved;
    EXPECT_LT(Distance(TheBoss().Position(), position), 0.3f);
    EXPECT_EQ(after.health, before.health);
    EXPECT_EQ(after.length, before.length);
    EXPECT_EQ(after.isFrozen, before.isFrozen);
    EXPECT_EQ(after.isInvincible, before.isInvincible);
    EXPECT_EQ(after.mEntitySaved.isAttacking, before.mEntitySaved.isAttacking);
    EXPECT_TRUE(Level().isEnableGun);

    // The first wait lets an attack that was under way at the save come to its end. The next two
    // see a new attack start and finish, so a boss that comes back stuck in either state is
    // noticed.
    for (const bool isAttacking : {false, true, false}) {
      FightUntil([&](const auto& boss) { return boss.mEntitySaved.isAttacking == isAttacking; });
    }
  }
};

TEST_P(LongBossFightTest, JumpsInDiesToTheGunAndPays) {
  StartLevel(KindOfBoss(GetParam()).firstLevel);
  Level().UpgradeGun(E_GunId::Gun3);
  // A handle turns false once its boss is gone, which the wait near the end of this test relies
  // on.
  const Handle<Boss> boss = UtilsMirt::AddNewBoss(GetParam());
  SecondsUntil([&] { return UtilsMirt::IsValidBoss(boss); }, 4);
  EXPECT_LT(boss->Position().y, 2.5f);

  // The limit of 200 shots makes a boss that will not die fail the assertion below instead of
  // looping for ever.
  for (int shots = 0; shots < 200 && !boss->mEntitySaved->isDead; ++shots) {
    // Aims ahead of a moving boss by 0.7 of its velocity: at a velocity of {2, 0} the shot goes
    // 1.4 to the right of the weak point.
    ShootAt(boss->WeakPoint() + boss->mRigidbody2D->Velocity() * 0.7f);
    SecondsUntil([] { return CurrentRun().countTimerShootGun <= 0; });
  }
  ASSERT_TRUE(boss->mEntitySaved->isDead);
  EXPECT_FALSE(Level().isEnableGun);
  EXPECT_GT(CurrentRun().scoreStage, 0);

  SecondsUntil([] { return !GB.moneyCurrent_All.empty(); }, 5);
  EXPECT_THAT(GB.moneyCurrent_All.size(), testing::AllOf(testing::Ge(5), testing::Le(9)));
  EXPECT_EQ(GB.moneyCurrent_All.back()->moneyComp->moneyId, E_MoneyId::Gem4);
  // Measured from the moment the money appears: Seven is gone by then, while the other kinds stay
  // about two seconds longer.
  EXPECT_NEAR(SecondsUntil([&] { return !boss; }), GetParam() == Seven ? 0 : 2, 0.1f);
  EXPECT_EQ(CurrentRun().quantityBossDestroyed, 1);
  EXPECT_FALSE(CurrentRun().isFightingBoss);
  EXPECT_THAT(GB.bossAdventure, testing::IsEmpty());
}

TEST_P(LongBossFightTest, CarriesOnAfterARestore) {
  StartLevel(LaterLevelOf(GetParam()));
  UtilsMirt::AddNewBoss(GetParam());
  // No frame is stepped between adding the boss and this save, so the record is saved just as
  // spawning left it.
  ExpectToCarryOnFrom("before its first frame");
  // Clears away the restored boss, so that the one added next is alone in the list and is what
  // TheBoss() finds.
  TheBoss().DieNowNow(false);
  UtilsMirt::AddNewBoss(GetParam());
  Wait(0.4f);
  ExpectToCarryOnFrom("jumping in");

  FightUntil([](const auto& boss) { return !boss.isInvincible; });
  // With five points lost, a restore that filled the health up again would fail the comparison of
  // health.
  Hurt(TheBoss(), 5);
  FightUntil([](const auto& boss) { return boss.mEntitySaved.isAttacking; });
  ExpectToCarryOnFrom("winding up");
  FightUntil([](const auto& boss) { return boss.mEntitySaved.isAttacking; });
  TheBoss().DamageByPetAttackFrozen(3);
  ExpectToCarryOnFrom("frozen in an attack");
  // A hunting boss has a chase to be interrupted in; the other tactics are interrupted in their
  // second attack instead.
  if (KindOfBoss(GetParam()).tactic == Tactic::Hunts) {
    FightUntil([](const auto& boss) { return boss.mEntitySaved.isChasingFood; });
    ExpectToCarryOnFrom("hunting");
  } else {
    Attack(TheBoss(), true);
    FightUntil([](const auto& boss) { return boss.isAttackingDamage; });
    ExpectToCarryOnFrom("in its second attack");
  }

  // Damage has to wait for the invincibility to end. The blows are then repeated because one full
  // bar need not be enough: Seven takes seven of them.
  FightUntil([](const auto& boss) { return !boss.isInvincible; });
  while (!TheBoss().mEntitySaved->isDead) Hurt(TheBoss(), TheBoss().healthMax);
  // Saved right after the death, so the dead boss must not return and the gun must stay off.
  CloseAndContinue();
  EXPECT_THAT(GB.bossCurrent, testing::IsEmpty());
  EXPECT_FALSE(CurrentRun().isFightingBoss);
  EXPECT_FALSE(Level().isEnableGun);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LongBossFightTest,
                         testing::Values(One, Two, Three, Four, Five, Six, Seven, Eight, Nine),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(BossTest, TheSerpentHasSevenLivesAndComesBackWithOnlyItsTail) {
  StartLevel(E_LevelId::_4_1);
  Boss& serpent = Place(Seven, {3, 1});
  // Six full bars use up six lives, so the health reads full again and a single life is left to be
  // saved.
  for (int life = 0; life < 6; ++life) Hurt(serpent, serpent.healthMax);
  EXPECT_EQ(serpent.mBossSaved->health, serpent.healthMax);
  Wait(1);
  CloseAndContinue();

  Boss& restored = *GB.bossCurrent.at(0)->bossComp;
  Wait(1);
  const SceneObject& tentacle = *restored.Object().Find("Tentacle");
  ASSERT_EQ(tentacle.ChildCount(), 1);
  // Points from the one remaining tail piece to the head. The piece must lie about 0.6 away and be
  // turned towards the head to within 20.
  const Vec2 toHead = restored.Position() - tentacle.Child(0).Position();
  EXPECT_NEAR(Length(toHead), 0.6f, 0.15f);
  EXPECT_NEAR(AngleBetween(tentacle.Child(0).Rotation(), AngleOf(toHead)), 0, 20);
  Hurt(restored, restored.healthMax);
  EXPECT_TRUE(restored.mEntitySaved->isDead);
}

TEST_F(BossTest, TheFirstWaveOfTheGunLessonArmsTheGunAndShowsWhereToTap) {
  Play("start adventure 4\nwait 1");
  Level().UnlockSlot(kSlotGun);
  // Setting the counter to 0 makes the wave due, instead of waiting out the time before it.
  Play("set run.counterTimerBoss 0\nexpect-within 10 tank.bosses has {\"id\": \"One\"}");
  EXPECT_TRUE(Level().isEnableGun);
  const Handle<SceneObject> hand = GB.bossCurrent.at(0)->Object().Find("Hand");
  ASSERT_TRUE(hand);
  keeper = Pin({8, 4}, true);
  EXPECT_NEAR(SecondsUntil([&] { return !hand; }), 8, 0.1f);
}

TEST_F(BossTest, TheGunGoesOffWithTheLastBossOfAWave) {
  StartLevel(E_LevelId::_1_5);
  Level().EnableGun();
  Boss& first = Place(One, {-3, 0});
  Boss& second = Place(One, {3, 0});
  Hurt(first, 1000);
  // One boss of the wave is still alive, so the gun has to stay armed until the second falls.
  EXPECT_TRUE(Level().isEnableGun);
  Hurt(second, 1000);
  EXPECT_FALSE(Level().isEnableGun);
  EXPECT_FALSE(GB.hasAliveBoss);
}

TEST_F(BossTest, AZenBossSparesBoughtFishAndDropsNothing) {
  Play("start zen\nwait 1");
  Boss& boss = Place(Six);
  GB.fishCurrent_All.at(0)->mRigidbody2D->SetPosition({});
  Attack(boss, false);
  Wait(1);
  EXPECT_EQ(GB.fishCurrent_All.size(), 1);
  EXPECT_EQ(GB.bossVTTank[0].size(), 1);

  Hurt(boss, 1000);
  SecondsUntil([] { return GB.bossVTTank[0].empty(); }, 8);
  for (const Entity* coin : GB.moneyCurrent_All) {
    // Only Gem4, which the adventure test expects from a dead boss, is ruled out; other money in
    // the tank does not fail the test.
    EXPECT_NE(coin->moneyComp->moneyId, E_MoneyId::Gem4);
  }
}

}  // namespace
}  // namespace mirt
