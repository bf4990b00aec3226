#pragma once

#include "core/state/cs_tank.h"
#include "core/state/id_names.h"
#include "creatures/bosses/boss.h"
#include "creatures/bosses/boss_kinds.h"
#include "creatures/bosses/boss_spawning.h"
#include "support/aquarium_test.h"
#include "tank/level/manager_game.h"

namespace mirt {

// An adventure level without pets or waves, whose fish stay where they are put.
class BossTest : public AquariumTest {
 protected:
  static ManagerGame& Level() { return *ManagerGame::instance; }

  // The one fish that is left is shielded and out of the way, so that the level is never lost.
  void StartLevel(E_LevelId level) {
    Play(fmt::format("start adventure {}\nwait 1", ToInt(level)));
    CurrentRun().quantityBoss = 0;
    const EntityList others = GB.fishCurrent_All;
    keeper = Pin({8, 4}, true);
    for (const Entity* other : others) other->fishComp->DestroyManually();
    for (const Entity* pet : EntityList(GB.petCurrent)) pet->creatureComp->DestroyManually();
  }

  // In which the kind has all its attacks.
  static E_LevelId LaterLevelOf(E_BossId id) { return Offset(KindOfBoss(id).firstLevel, 2); }

  // A Goldie that neither swims nor starves.
  Fish& Pin(Vec2 position, bool isShielded = false) {
    Fish& fish = Add(E_FishId::Goldie, E_FishChildId::Small, position);
    fish.SetEnabled(false);
    fish.mRigidbody2D->SetPosition(position);
    fish.mRigidbody2D->SetVelocity({});
    fish.mEntitySaved->isShielding = isShielded;
    return fish;
  }

  // It stays there, a walker on the floor, and waits to be told to attack.
  Boss& Place(E_BossId id, Vec2 position = {}) {
    if (KindOfBoss(id).moveId == E_MoveId::Go) position.y = CS::Y_GAME + 1.5f;
    Boss& boss = UtilsMirt::AddNewBoss(id, position);
    boss.mEntitySaved->isResting = true;
    boss.mEntitySaved->timerResting = 1000;
    GetSession().Step(2);
    boss.mEntitySaved->speedForceX = 0;
    boss.SetSkeletonScaleX(boss.isGxfLookingRight ? 1 : -1);
    Wait(0.3f);
    return boss;
  }

  static void Attack(Boss& boss, bool isSecond) {
    boss.mEntitySaved->isResting = false;
    boss.mBossSaved->countAttackType = isSecond ? boss.mBossSaved->countAttackMax : 0;
    boss.AttackReally(!isSecond);
  }

  static void Hurt(Boss& boss, int amount) {
    UtilsMirt::MinusHealth_BossDamage_ByAmount(amount, boss.Position(), &boss);
  }

  // Taps just below the muzzle, so that the press itself does not touch a boss.
  void ShootAt(Vec2 point) {
    constexpr Vec2 kMuzzle{0, 5};
    Level().EnableGun();
    SecondsUntil([] { return CurrentRun().countTimerShootGun <= 0; });
    Tap(kMuzzle + Normalized(point - kMuzzle) * 1.5f);
  }

  Handle<Fish> keeper;
};

}  // namespace mirt
