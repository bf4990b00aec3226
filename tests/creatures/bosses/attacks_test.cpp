/*
 * Places a boss and pinned fish at chosen offsets in a running level, lets the boss attack and
 * reads what became of the fish. The table kAttacks takes BossAttackTest through all nine kinds,
 * while the other tests follow the special rules of single bosses. Timers in mBossSaved and
 * mEntitySaved are overwritten to bring an attack on or hold it off, so that the test picks the
 * moment. Fish are kept by Handle, which turns null once the fish is destroyed.
 */
#include "creatures/bosses/boss_nine.h"
#include "support/boss_test.h"
#include "tank/entities/roster.h"

namespace mirt {
namespace {

using enum E_BossId;

enum class Fate { Unharmed, Eaten, Dead, Evil };

// An eaten fish is destroyed, so a null pointer means Eaten and has to be tested before the record
// is read. A killed one still has its record, and death is reported ahead of evil when both are
// set.
Fate FateOf(const Fish* fish) {
  if (!fish) return Fate::Eaten;
  if (fish->mEntitySaved->isDead) return Fate::Dead;
  return fish->mEntitySaved->isEvil ? Fate::Evil : Fate::Unharmed;
}

struct AttackCase {
  const char* name;
  E_BossId boss;
  bool isSecond;
  Vec2 offset;  // of the fish, from a boss that faces right
  Fate fate;
  // Below zero the boss is turned round before it attacks. The offset is not mirrored with it, so
  // a case to the left needs a negative x of its own.
  float facing = 1;
};

// GoogleTest finds this overload through the type's namespace and prints the name in place of the
// raw bytes.
void PrintTo(const AttackCase& attack, std::ostream* out) { *out << attack.name; }

// The Unharmed cases mark where an attack ends: the mace takes a fish 1.8 in front but not one 2
// behind, and the ice wave kills 6 away near the boss's height but not 4 away and 2 above.
constexpr AttackCase kAttacks[] = {
    {"Mace", One, false, {1.8f, -0.4f}, Fate::Eaten},
    {"MaceSparesTheBack", One, false, {-2, 0}, Fate::Unharmed},
    {"Fists", Two, false, {2.1f, -0.7f}, Fate::Eaten},
    {"EnergyBall", Two, false, {1.3f, 5}, Fate::Dead},
    {"IceWave", Two, true, {6, -0.5f}, Fate::Dead},
    {"IceWaveToTheLeft", Two, true, {-6, -0.5f}, Fate::Dead, -1},
    {"IceWaveStaysLow", Two, true, {4, 2}, Fate::Unharmed},
    {"FireWall", Three, false, {5, 0}, Fate::Dead},
    {"FireColumn", Three, true, {0, 5}, Fate::Dead},
    {"Spell", Four, false, {-4, -2}, Fate::Evil},
    {"Bite", Five, false, {1.2f, -0.3f}, Fate::Eaten},
    {"Smash", Six, false, {-1.2f, 0}, Fate::Eaten},
    {"Jaws", Seven, false, {0.5f, -1}, Fate::Eaten},
    {"Sword", Eight, false, {2.2f, 0.5f}, Fate::Eaten},
    {"Missile", Nine, false, {5, -2}, Fate::Dead},
    {"Slam", Nine, true, {0, -3.5f}, Fate::Dead},
};

class BossAttackTest : public BossTest, public testing::WithParamInterface<AttackCase> {};

TEST_P(BossAttackTest, HasItsEffectUnlessTheFishIsShielded) {
  const AttackCase& attack = GetParam();
  StartLevel(LaterLevelOf(attack.boss));
  for (const bool isShielded : {true, false}) {
    Boss& boss = Place(attack.boss);
    if (attack.facing < 0) boss.FlipSkeletonX();
    const Handle<Fish> fish = Pin(boss.Position() + attack.offset, isShielded);
    // Those that draw their victim are left no choice.
    const bool drawsVictim = KindOfBoss(attack.boss).needsFish;
    if (drawsVictim) Arrange(GB.fishCurrent_All, *keeper, true);
    Attack(boss, attack.isSecond);
    Wait(1.2f);
    if (drawsVictim) Arrange(GB.fishCurrent_All, *keeper, false);
    // A long rest keeps the boss from attacking again during the wait, so the fate read below
    // comes from the one attack under test.
    boss.mEntitySaved->timerResting = 1000;
    Wait(2.5f);

    EXPECT_EQ(FateOf(fish), isShielded ? Fate::Unharmed : attack.fate);
    EXPECT_FALSE(boss.mEntitySaved->isAttacking);
    boss.DieNowNow(false);
    // The shielded fish outlives its round and would be a second target in the next. The bare one
    // is left alone, as its handle may already be null.
    if (isShielded) fish->DestroyManually();
    Wait(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossAttackTest, testing::ValuesIn(kAttacks),
                         [](const auto& info) { return info.param.name; });

TEST_F(BossTest, TheLaserKillsAlongItsBeamUntilTheAttackEnds) {
  StartLevel(LaterLevelOf(Eight));
  Boss& boss = Place(Eight);
  Attack(boss, true);
  Handle<SceneObject> laser;
  // The condition fills the handle as it polls, so laser is set as soon as the wait succeeds.
  SecondsUntil([&] { return (laser = SceneRoot().Find("Tank/Laser")) != nullptr; }, 2);
  const Vec2 along = Direction(laser->Rotation());
  EXPECT_GT(along.x, 0);
  // The beam rises to the right at 45 degrees or steeper, which the place of the second fish below
  // relies on.
  EXPECT_GE(along.y, along.x);

  const Handle<Fish> inBeam = Pin(laser->Position() + along * 4.0f);
  // Just as far along the beam, then moved right and down. At 45 degrees that puts it about 2.5
  // units off the line.
  const Handle<Fish> beside = Pin(laser->Position() + along * 4.0f + Vec2{2.5f, -1});
  SecondsUntil([&] { return !laser; }, 2);
  EXPECT_EQ(FateOf(inBeam), Fate::Dead);
  EXPECT_EQ(FateOf(beside), Fate::Unharmed);
  EXPECT_EQ(boss.mBossSaved->countAttackType, 0);
}

TEST_F(BossTest, TheSwordStrikesOnceMoreThanItsCountAndThenWaitsForTheLaser) {
  StartLevel(LaterLevelOf(Eight));
  Boss& boss = Place(Eight);
  M_BossSaved& saved = *boss.mBossSaved;
  M_EntitySaved& state = *boss.mEntitySaved;
  // With a maximum of 1 the sword strikes at counts 0 and 1 and stops at 2, so the third round
  // times out and leaves the loop.
  saved.countAttackMax = 1;
  saved.countAttackType = 0;
  int strokes = 0;
  for (int i = 0; i < 4; ++i) {
    // Holds the laser back so that only the sword can strike; setting it to 0 after the loop lets
    // the laser come.
    saved.timerGonnaAttack = 1000;
    Pin(boss.Position() + Vec2{2, 0.5f});
    state.isResting = false;
    if (!GetSession().WaitUntil([&] { return state.isAttacking; }, 1)) break;
    ++strokes;
    EXPECT_EQ(boss.stateAnimation, E_AnimationState::Attack);
    EXPECT_TRUE(GetSession().WaitUntil([&] { return !state.isAttacking; }, 3));
    state.isResting = true;
    state.timerResting = 1000;
  }
  EXPECT_EQ(strokes, 2);
  EXPECT_EQ(saved.countAttackType, 2);

  state.isResting = false;
  saved.timerGonnaAttack = 0;
  ASSERT_TRUE(GetSession().WaitUntil([&] { return state.isAttacking; }, 1));
  EXPECT_EQ(boss.stateAnimation, E_AnimationState::Attack2);
  // The laser puts the count back to 0, from which the sword can start again.
  EXPECT_TRUE(GetSession().WaitUntil([&] { return saved.countAttackType == 0; }, 2));
}

TEST_F(BossTest, ASweepTakesOneFishMoreThanTheLevelsNumber) {
  StartLevel(E_LevelId::_1_5);
  Boss& boss = Place(One);
  for (int i = 0; i < 6; ++i) Pin({1.5f, -0.3f});
  Attack(boss, false);
  Wait(1);
  EXPECT_EQ(boss.mBossSaved->noFishAttacked, 4);
  // Six pinned fish and the keeper make seven; four taken leave three.
  EXPECT_EQ(GB.fishCurrent_All.size(), 3);
}

TEST_F(BossTest, SecondAttacksComeOnlyAfterTheKindsFirstLevel) {
  for (const auto& [level, hasSecond] :
       {std::pair{E_LevelId::_1_6, false}, {E_LevelId::_1_7, true}}) {
    StartLevel(level);
    Boss& boss = Place(Two);
    // A number of second attacks, not a time.
    int seconds = 0;
    for (int i = 0; i < 4; ++i) {
      boss.mEntitySaved->isResting = false;
      boss.AttackReally(true);
      seconds += boss.stateAnimation == E_AnimationState::Attack2;
    }
    // One second attack in four tries is enough at the later level; at the earlier one none may
    // come.
    EXPECT_EQ(seconds > 0, hasSecond);
  }
}

TEST_F(BossTest, TheGluttonPrefersPelletsAndEachHurtsHim) {
  StartLevel(E_LevelId::_3_1);
  Boss& boss = Place(Five);
  const Handle<Fish> fish = Pin({-3, 0});
  UtilsMirt::AddNewFood(E_FoodQuality::One, {3, 3});
  boss.mEntitySaved->isResting = false;
  boss.mBossSaved->timerGonnaAttack = 0;
  SecondsUntil([] { return GB.foodsCurrent.empty(); }, 10);
  EXPECT_EQ(boss.mBossSaved->health, 40 - 6 - 12);
  EXPECT_TRUE(fish);
  // With the pellets gone he turns to fish. The fish may be eaten before foodGroup is looked at,
  // so either sign will do.
  SecondsUntil([&] { return !fish || boss.foodGroup == E_FoodGroup::Fish; }, 10);
}

TEST_F(BossTest, ThreePressesCloneTheCyclopsAndAMealGrowsTheClone) {
  StartLevel(E_LevelId::_3_5);
  Boss& boss = Place(Six);
  for (int i = 0; i < 3; ++i) Tap(boss.Position());
  ASSERT_EQ(GB.bossCurrent.size(), 2);
  Boss& clone = *GB.bossCurrent[1]->bossComp;
  EXPECT_EQ(clone.Object().Scale().x, 0.5f);

  // Moved away from the original, so that the fish pinned next to it is the clone's meal, which
  // takes its scale from 0.5 to 0.55.
  clone.mRigidbody2D->SetPosition({-4, 0});
  Pin({-4, -0.3f});
  SecondsUntil([&] { return clone.Object().Scale().x == 0.55f; }, 5);

  // At three presses a clone this would make five more, six with the first, but the number stops
  // at COUNT_BOSS_SIX_MAX besides the original.
  for (int i = 0; i < 15; ++i) Tap(boss.Position());
  EXPECT_EQ(GB.bossCurrent.size(), 1 + CS::COUNT_BOSS_SIX_MAX);
  clone.DieNowNow(false);
  // The count leaves out the original and falls when a clone dies.
  EXPECT_EQ(CurrentRun().countBossSix, CS::COUNT_BOSS_SIX_MAX - 1);
}

TEST_F(BossTest, TheSkeletonsSlamLengthensWithTheLevelAndEndsWithItsRest) {
  StartLevel(E_LevelId::_5_6);
  auto& boss = static_cast<BossNine&>(Place(Nine));
  EXPECT_FLOAT_EQ(boss.timerGonnaAttackOriginLower, 6 * 0.8f * 0.8f);
  EXPECT_EQ(boss.finalSpeed, 100);
  Attack(boss, true);
  // The slam makes the boss invincible, so this hit must leave his health full.
  Hurt(boss, 10);
  EXPECT_EQ(boss.mBossSaved->health, boss.healthMax);
  // SecondsUntil gives the time that passed, which here measures the slam: about 6 seconds at this
  // level.
  EXPECT_NEAR(SecondsUntil([&] { return !boss.mBossSaved->isInvincible; }), 6, 0.05f);
  EXPECT_EQ(boss.mRigidbody2D->GravityScale(), 0);
}

TEST_F(BossTest, ShotsOutliveTheirBossAndTheirTarget) {
  StartLevel(LaterLevelOf(Nine));
  Boss& walrus = Place(Two);
  const Handle<Fish> fish = Pin(walrus.Position() + Vec2{1.3f, 6});
  Attack(walrus, false);
  SecondsUntil([] { return SceneRoot().Find("Tank/EnergyBall"); }, 1);
  // The ball is already in flight, and it must still kill the fish after its boss has gone.
  walrus.DieNowNow(false);
  SecondsUntil([&] { return FateOf(fish) == Fate::Dead; }, 1);
  fish->DestroyManually();

  Attack(Place(Nine), false);
  SecondsUntil([] { return SceneRoot().Find("Tank/Missile"); }, 1);
  // Pinned once the missile is flying, so that the tank still holds a fish when the keeper goes.
  // The keeper was the only fish left to aim at, and losing it has to end the missile almost at
  // once.
  Pin({-6, 0}, true);
  keeper->DestroyManually();
  SecondsUntil([] { return !SceneRoot().Find("Tank/Missile"); }, 0.1f);
}

}  // namespace
}  // namespace mirt
