// Each pet at its work, in the real tank.
#include <algorithm>

#include "creatures/pets/corners.h"
#include "creatures/pets/neighbours.h"
#include "engine/physics/body.h"
#include "pet_test.h"

namespace mirt {
namespace {

using enum E_PetId;
using Size = E_FishChildId;

// The only Goldie beside the one that keeps the tank alive, or none.
Fish* Subject() {
  // The keeper is told apart by its King size, so a subject must never be given that size.
  for (Fish& fish : FishIn(GB.fishCurrent_Guppy)) {
    if (fish.fishChildId != Size::King) return &fish;
  }
  return nullptr;
}

Fish& RequireSubject(Size size) {
  // A subject that is already there is returned whatever its size; the size asked for applies only
  // to a new one.
  if (Fish* fish = Subject()) return *fish;
  Fish& fish = *UtilsMirt::AddNewFish(E_FishId::Goldie, {.position = {1, -3}});
  fish.ChangeChildId(size);
  return fish;
}

Boss& RequireBoss(E_BossId id = E_BossId::One) {
  // The kind matters only when the tank has no boss; otherwise the first one present is used.
  return GB.bossCurrent.empty() ? UtilsMirt::AddNewBoss(id, {4, -2}) : *GB.bossCurrent[0]->bossComp;
}

// Always true, so that it can end a condition.
bool Remove(auto& entity) {
  entity.DestroyManually();
  return true;
}

// Each of these runs every frame. It supplies what the pet needs, and when it sees the effect it
// undoes it and says so. They keep no state, so they carry on in a restored tank.

bool Drops(Pet& pet) {
  // For Mom the effect is a new Goldie, so a subject that nobody placed is her drop.
  if (pet.petId == Mom && Subject()) return Remove(*Subject());
  for (const Entity* pellet : GB.foodsCurrent) {
    EXPECT_EQ(pellet->foodComp->foodQuality, E_FoodQuality::Two);
    return Remove(*pellet->foodComp);
  }
  for (const Entity* coin : GB.moneyCurrent_All) {
    if (coin->moneyComp->moneyId == E_MoneyId::Coin2) return Remove(*coin->moneyComp);
  }
  return false;
}

bool Sings(Pet&) {
  Fish& fish = RequireSubject(Size::Medium);
  // The fish is removed only once the flag is seen. Until then the same subject waits in the tank
  // from frame to frame.
  return fish.mEntitySaved->isDroppingByPetSing && Remove(fish);
}

bool Electrocutes(Pet&) {
  Fish& fish = RequireSubject(Size::Large);
  return fish.mEntitySaved->isDead && Remove(fish);
}

bool Collects(Pet& pet) {
  if (GB.moneyCurrent_All.empty()) {
    // Puts the coin on the far side of the tank, so the pet has to travel: a pet at x = 3 gets its
    // coin at -2.
    UtilsMirt::AddNewMoney(E_MoneyId::Coin1, {pet.Position().x > 0 ? -2 : 2, 3}, false, 0);
  }
  Money& coin = *GB.moneyCurrent_All[0]->moneyComp;
  // A coin that reached the bottom does not count, even if it is collected there.
  return coin.mMoneySaved->isCollected && !coin.mMoneySaved->isReachBottom && Remove(coin);
}

// Falling asleep is its action: a coin and a pellet fall slowly only before.
bool SlowsByTurns(Pet& pet) {
  const M_EntitySaved& saved = *pet.mEntitySaved;
  // Reads the drag of a fresh item and destroys it at once, so each frame makes its own sample and
  // leaves nothing behind.
  const auto dragOf = [](auto& item) {
    const float drag = item.mRigidbody2D->Drag();
    item.DestroyManually();
    return drag;
  };
  const float drag = pet.petId == KeepFood
                         ? dragOf(UtilsMirt::AddNewFood(E_FoodQuality::One, {8, 4}))
                         : dragOf(UtilsMirt::AddNewMoney(E_MoneyId::Coin1, {8, 4}, false, 0));
  EXPECT_EQ(drag == 5, !saved.isResting);
  // True only in the first physics step of a rest, so that one rest counts as one round and not as
  // many.
  return saved.isResting && saved.timerResting < kPhysicsStep;
}

bool Revives(Pet&) {
  Fish& fish = RequireSubject(Size::Small);
  if (fish.counter < 5 || fish.mEntitySaved->isDead) return false;
  // The custom name serves as a mark in the saved record, so it survives a restore. The first pass
  // finds it empty, sets it and kills the fish. A later pass finds the mark on a living fish,
  // which means that it was revived.
  const bool wasKilled = !std::exchange(fish.mFishSaved->nameCustom, "Killed").empty();
  if (!wasKilled) fish.DieForced();
  return wasKilled && Remove(fish);
}

bool Lifts(Pet&) {
  Fish& fish = RequireSubject(Size::Small);
  if (fish.Position().y < 0) return false;
  // Read before the removal. A fish that rose from -3 to 0 by itself is removed too, but does not
  // count, and a new one starts below.
  const bool wasLifted = fish.mEntitySaved->isPushingUpByPetKeepFishUp;
  return Remove(fish) && wasLifted;
}

bool Shields(Pet& pet) {
  RequireBoss();
  Fish& fish = RequireSubject(Size::Large);
  if (!fish.mEntitySaved->isShielding) return false;
  EXPECT_NEAR(fish.mEntitySaved->timerShielding, pet.finalAttack, 2.5f);
  return Remove(fish);
}

// Into the pouch while there is a boss, and out again without one.
bool Swallows(Pet& pet) {
  // Goes through stages told apart by the mark. An unmarked fish gets a boss to make the pet
  // swallow it. Once the fish is inactive it is marked and the boss is removed, which lets it out
  // again. The round ends when a marked fish is active and no longer being swallowed.
  Fish& fish = RequireSubject(Size::Small);
  std::string& mark = fish.mFishSaved->nameCustom;
  if (!fish.Object().IsActive()) {
    mark = "Swallowed";
    if (GB.hasAliveBoss) Remove(RequireBoss());
  } else if (mark.empty() && pet.stateAnimation == E_AnimationState::Swim) {
    // One that was too far away gets another chance.
    const bool hasMissed = pet.mPetSaved->isSwallowing;
    // A pet that is swimming with isSwallowing set has missed this fish. Removing the boss ends
    // that attempt, and a later frame brings a new boss for the next.
    if (!hasMissed) RequireBoss();
    if (hasMissed && GB.hasAliveBoss) Remove(RequireBoss());
  }
  const bool isFree = fish.Object().IsActive() && !fish.mEntitySaved->isBeingSwallowed;
  return !mark.empty() && isFree && Remove(fish);
}

bool Leads(Pet& pet) {
  // Waits for the pet to finish with the boss just removed; a new one placed now would run two
  // rounds into one.
  if (GB.bossCurrent.empty() && pet.mEntitySaved->isAttacking) return false;
  Boss& boss = RequireBoss(E_BossId::Two);
  const Fish& fish = *GB.fishCurrent_Guppy[0]->fishComp;
  const Vec2 refuge = PointOfCorner(FarthestCorner(boss.Position(), true));
  if (!fish.mEntitySaved->isFollowingPetDirector || Distance(pet.Position(), refuge) > 2)
    return false;
  // The pet must be within 2 of the corner farthest from the boss, and the fish within 4 of the
  // pet, before the round counts.
  return Distance(fish.Position(), pet.Position()) < 4 && Remove(boss);
}

bool Lures(Pet& pet) {
  if (GB.bossCurrent.empty() && pet.mEntitySaved->isWorking) return false;
  Boss& boss = RequireBoss();
  const bool isCornered = Distance(boss.Position(), pet.positionDestination) < 3;
  return GB.isShowingLightPetLamp && boss.mBossSaved->isFollowingPetAttackLamp && isCornered &&
         Remove(boss);
}

bool Hurts(Pet& pet) {
  Boss& boss = RequireBoss(pet.moveId == E_MoveId::Go ? E_BossId::Two : E_BossId::One);
  // Takes the damage since the last frame and fills the health up again in one step, so that the
  // boss outlives weak and strong attacks alike.
  const int damage = boss.healthMax - std::exchange(boss.mBossSaved->health, boss.healthMax);
  // Several hits may land between two checks, so the damage is compared as a multiple: with an
  // attack of 3.9 cut to 3, a loss of 6 passes. No damage passes as well.
  EXPECT_EQ(damage % static_cast<int>(pet.finalAttack), 0);
  // Poison and flames hurt many times in one attack.
  return damage > 0 && Remove(boss);
}

// Clearing the flag while reading it makes each fright count once, so the same boss can serve the
// next round.
bool Scares(Pet&) { return std::exchange(RequireBoss().mBossSaved->isFearing, false); }

bool Freezes(Pet& pet) {
  Boss& boss = RequireBoss();
  if (!boss.mBossSaved->isFrozen) return false;
  EXPECT_NEAR(boss.mBossSaved->timerFrozen, pet.finalAttack, 2.5f);
  return Remove(boss);
}

struct Ability {
  E_PetId pet;
  bool (*hasWorked)(Pet& pet);
  float atMost;  // seconds for one round
};

// Pets with the same effect share a function, and the last column bounds the wait for one round of
// that pet.
constexpr Ability kAbilities[] = {
    {DropMoney, Drops, 10},
    {Feeder, Drops, 19},
    {AttackSword, Hurts, 20},
    {Director, Leads, 25},
    {Swallow, Swallows, 30},
    {Sing, Sings, 42},
    {Lightning, Electrocutes, 28},
    {CollectMoneyBottom, Collects, 20},
    {CollectMoneyAround, Collects, 10},
    {SaveLife, Revives, 15},
    {KeepFishUp, Lifts, 30},
    {SlowDownMoney, SlowsByTurns, 34},
    {Shield, Shields, 22},
    {AttackPopOut, Hurts, 30},
    {AttackLamp, Lures, 45},
    {AttackGhost, Scares, 30},
    {AttackPoison, Hurts, 25},
    {AttackFire, Hurts, 30},
    {AttackFrozen, Freezes, 30},
    {AttackThunder, Hurts, 15},
    {AttackBiteBottom, Hurts, 25},
    {KeepFood, SlowsByTurns, 20},
    {AttackBiteBottomHigh, Hurts, 25},
    {Mom, Drops, 27},
    {AttackPopOutXtra, Hurts, 35},
};

class PetAbilityLongTest : public PetTest, public testing::WithParamInterface<Ability> {
 protected:
  // Goes on with the work until `stop` says so, or else until the effect.
  bool Work(const std::function<bool(const Pet&)>& stop = {}) {
    const auto& [id, hasWorked, atMost] = GetParam();
    return Within(atMost, [&] {
      Pet& pet = ThePet(id);
      // A charged pet strikes only when tapped, so the player's part is played here.
      if (pet.mPetSaved->isLightiningReady && !pet.mEntitySaved->isAttacking) Tap(pet.Position());
      // Must run even when only `stop` decides, because it also supplies the fish, coins or boss
      // that the pet needs.
      const bool didWork = hasWorked(pet);
      return stop ? stop(pet) : didWork;
    });
  }
};

TEST_P(PetAbilityLongTest, WorksAgainAndAgainWithNoStarsAndWithFive) {
  for (const int stars : {0, 5}) {
    StartTank();
    AddPet(GetParam().pet, stars);
    for (int round = 1; round <= 3; ++round) {
      ASSERT_TRUE(Work()) << "round " << round << " with " << stars << " stars";
    }
  }
}

TEST_P(PetAbilityLongTest, CarriesOnWhenRestoredInTheMiddleOfItsWork) {
  const auto isInAction = [](const Pet& pet) {
    const M_EntitySaved& saved = *pet.mEntitySaved;
    const bool hasNoClip = pet.attackId == E_AttackId::CollectMoney || pet.petId == Director;
    // These pets are judged by what they are chasing or fleeing, since they have no clip to tell
    // the moment by.
    if (hasNoClip) return saved.isChasingFood || pet.mPetSaved->isRunningAway;
    if (pet.petId == SlowDownMoney || pet.petId == KeepFood) return saved.isResting;
    return pet.counter > 2 && !saved.isCompleteAnimation &&
           pet.stateAnimation != E_AnimationState::Turn;
  };
  // Before the clip's blow, after it, and in the rest that follows.
  for (const float delay : {0.1f, 0.58f, 2.0f}) {
    SCOPED_TRACE(delay);
    StartTank();
    AddPet(GetParam().pet);
    ASSERT_TRUE(Work(isInAction));
    Pass(delay);
    // Copied, because the pet is looked up again after the restore and only its place can be
    // compared.
    const Vec2 place = ThePet(GetParam().pet).Position();

    CloseAndContinue();
    EXPECT_LT(Distance(ThePet(GetParam().pet).Position(), place), 0.3f);
    ASSERT_TRUE(Work());
    // The first round may be only the end of the interrupted work; the second shows that the pet
    // can start afresh.
    ASSERT_TRUE(Work());
  }
}

INSTANTIATE_TEST_SUITE_P(, PetAbilityLongTest, testing::ValuesIn(kAbilities),
                         [](const auto& row) { return std::string(NameOf(row.param.pet)); });

}  // namespace
}  // namespace mirt
