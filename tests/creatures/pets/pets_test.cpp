/*
 * Covers the rules around pets that the round-by-round ability tests leave out: which pets a mode
 * brings, drop intervals, refuge corners, taps, and what pets leave behind when they go. Most
 * tests begin with StartTank and one pet, then use Within or Pass, which keep fish fed and hold
 * back the bosses' attacks while time runs.
 */
#include "creatures/pets/corners.h"
#include "creatures/pets/pet_spawning.h"
#include "engine/physics/body.h"
#include "pet_test.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

using enum E_PetId;
using Size = E_FishChildId;

TEST_F(PetTest, EachModeBringsItsPetsAndARushSceneSellsMore) {
  Play(R"(start adventure 9
          expect tank.pets.count 3
          start rush 1
          expect tank.pets.count 3
          set run.moneyGreen 500)");
  ManagerGame::instance->UnlockSlot(E_ButtonToolBarId::Slot7);
  // The rush begins with three pets, so index 3 is the one bought here.
  Play(R"(wait-press Slot7
          expect tank.pets.3.record.mEntitySaved.isSpawning true
          expect-within 6 tank.pets.3.record.mEntitySaved.isSpawning false
          expect tank.pets.3.y < 4)");
}

TEST_F(PetTest, StarsAndTheZenTankSetTheDropInterval) {
  StartTank();
  EXPECT_EQ(AddPet(DropMoney).dropTimer, 8);
  Play("start zen 1");
  Pet& pet = AddPet(DropMoney);
  EXPECT_EQ(pet.dropTimer, 40);
  // The same pet record is upgraded in place: five stars bring the zen interval from 40 down to
  // 25.
  pet.UpgradeStar(5);
  EXPECT_EQ(pet.dropTimer, 25);
}

TEST_F(PetTest, TheFarthestCornerIsAboveTheFloorWhenABossWalks) {
  StartTank();
  EXPECT_EQ(FarthestCorner({5, 3}, false), kFloorLeft);
  // With the floor ruled out, the answer moves from the floor on the left to the top on the same
  // side.
  EXPECT_EQ(FarthestCorner({5, 3}, true), kTopLeft);
  EXPECT_EQ(FarthestCorner({-5, 3}, true), kTopRight);
  EXPECT_EQ(FarthestCorner({-5, -4}, false), kTopRight);
}

TEST_F(PetTest, OnlyAChargedDolphinTakesTheTapAndItsTurnDoesNotCutTheStrike) {
  StartTank();
  Pet& pet = AddPet(Lightning);
  Play("set run.moneyGreen 100\n wait 0.2");
  Tap(pet.Position());
  // The uncharged pet lets the tap through to the tank, which costs 5. The second tap, once it is
  // charged, leaves the money at 95.
  Play("expect run.moneyGreen 95");

  Fish& large = Add(E_FishId::Goldie, Size::Large);
  pet.mPetSaved->timerAttack = 0;
  ASSERT_TRUE(Within(30, [&] {
    // Taps in the middle of the turn, when the strike could be lost if the turning clip went on to
    // replace it.
    return pet.stateAnimation == E_AnimationState::Turn &&
           pet.skeletonAnimation->ClipTime() > 0.22f;
  }));
  Tap(pet.Position());
  Play("expect run.moneyGreen 95");
  EXPECT_TRUE(Within(5, [&] { return large.mEntitySaved->isDead; }));
  EXPECT_FALSE(pet.mEntitySaved->isAttacking);
}

TEST_F(PetTest, TheFlameKillsOnlyYoungGoldies) {
  StartTank();
  Pet& pet = AddPet(AttackFire);
  UtilsMirt::AddNewBoss(E_BossId::One, {2, 0});
  ASSERT_TRUE(Within(30, [&] { return pet.mPetSaved->isReallyAttacking; }));
  const Vec2 flame = pet.colliderWeapon->Bounds().Centre();
  // Both fish are placed at the centre of the flame, so size is the only difference between them.
  Fish& large = Add(E_FishId::Goldie, Size::Large, flame);
  Fish& small = Add(E_FishId::Goldie, Size::Small, flame);
  EXPECT_TRUE(Within(1, [&] { return small.mEntitySaved->isDead; }));
  EXPECT_FALSE(large.mEntitySaved->isDead);
}

TEST_F(PetTest, SwallowedFishComeOutOfATankSavedJustAfterTheBossDied) {
  StartTank();
  AddPet(Swallow);
  Fish& fish = Add(E_FishId::Goldie, Size::Small, {-3, -1});
  Boss& boss = UtilsMirt::AddNewBoss(E_BossId::One, {6, 3});
  ASSERT_TRUE(Within(3, [&] { return !fish.Object().IsActive(); }));
  boss.DieNowNow(true);
  // Saves a tenth of a second after the death, while the swallowed fish may not be out yet.
  Pass(0.1f);

  CloseAndContinue();
  Pass(6);
  for (const Entity* each : GB.fishCurrent_All) {
    EXPECT_TRUE(each->Object().IsActive());
    EXPECT_FALSE(each->fishComp->mEntitySaved->isBeingSwallowed);
    EXPECT_EQ(each->Object().Scale().x, each->fishComp->mEntitySaved->scaleOriginal);
  }
}

TEST_F(PetTest, PetsThatLeaveInAFightLetGoOfEverything) {
  StartTank();
  for (const E_PetId id : kAllPets) AddPet(id);
  Add(E_FishId::Goldie, Size::Small, {-3, -1});
  Boss& boss = UtilsMirt::AddNewBoss(E_BossId::One, {0, -2});
  // Enough health to outlast the attacks of all the pets at once, so the boss is still there when
  // they leave.
  boss.mBossSaved->health = boss.healthMax = 100000;
  ASSERT_TRUE(Within(6, [] { return GB.isShowingLightPetLamp; }));

  // Walks a copy, because destroying the pets empties the list.
  for (const Entity* pet : EntityList(GB.petCurrent)) pet->petComp->DestroyManually();
  Pass(8);
  EXPECT_TRUE(GB.petAdventure.empty());
  EXPECT_FALSE(GB.isShowingLightPetLamp || boss.mBossSaved->isFollowingPetAttackLamp);
  for (const Entity* fish : GB.fishCurrent_All) {
    const M_EntitySaved& saved = *fish->fishComp->mEntitySaved;
    EXPECT_TRUE(fish->Object().IsActive());
    EXPECT_FALSE(saved.isBeingSwallowed || saved.isFollowingPetDirector);
  }
  for (const SceneObject* object : TankRoot().Children()) EXPECT_NE(object->Name(), "Vfx");
}

}  // namespace
}  // namespace mirt
