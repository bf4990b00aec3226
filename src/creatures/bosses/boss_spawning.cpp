/*
 * Brings bosses into the run and takes them out again. `AddNewBoss` makes a record and
 * `RestoreBoss` takes an existing one; both go through `Spawn`, which builds the body, binds the
 * record and hands the boss to `ArrangeBoss`. That function keeps the flags in step with the live
 * list `GB.bossCurrent`, and on removal also drops the record from the run.
 */
#include "creatures/bosses/boss_spawning.h"

#include "creatures/bosses/boss.h"
#include "creatures/bosses/boss_template.h"
#include "creatures/pets/pet_spawning.h"
#include "engine/scene/scene.h"
#include "tank/entities/roster.h"
#include "tank/level/manager_game.h"
#include "tank/rules/run.h"

namespace mirt::UtilsMirt {
namespace {

SharedList<M_BossSaved>* SavedBosses() { return RunList(GB.bossAdventure, GB.bossVTTank); }

std::shared_ptr<M_BossSaved> EnterRecord(E_BossId bossId) {
  auto record = CreateCreatureSaved<M_BossSaved>();
  record->bossId = bossId;
  AddToRun(SavedBosses(), record);
  return record;
}

Boss& Spawn(std::shared_ptr<M_BossSaved> record, bool isNew, bool isJumpIn, Vec2 position) {
  // All bosses share one depth, but the run's counter is stored and so keeps counting.
  NextDepth(DepthBand::Boss);
  Boss& boss = Instantiate(BuildBoss, TankRoot(), record->bossId);
  boss.BindRecord(record, isNew);
  // The move empties `record`, so the lines that read it come first.
  boss.mBossSaved = std::move(record);
  boss.InitBoss(isJumpIn, position);
  ArrangeBoss(boss, false);
  return boss;
}

}  // namespace

Boss& AddNewBoss(E_BossId bossId) { return Spawn(EnterRecord(bossId), true, true, {}); }

Boss& AddNewBoss(E_BossId bossId, Vec2 position) {
  return Spawn(EnterRecord(bossId), true, false, position);
}

Boss& RestoreBoss(std::shared_ptr<M_BossSaved> record) {
  // Read before the move below empties `record`. A record whose boss was never inited counts as
  // new.
  const bool hasNeverArrived = !record->mEntitySaved.isInited;
  return Spawn(std::move(record), hasNeverArrived, true, {});
}

void ArrangeBoss(Boss& boss, bool isRemoved) {
  Arrange(GB.bossCurrent, boss, isRemoved);
  RefreshHasAliveBoss();
  // Dead bosses still in the list count here, unlike in `hasAliveBoss`: with one dead boss left,
  // this is true and the other false.
  CurrentRun().isFightingBoss = !GB.bossCurrent.empty();
  if (!isRemoved) return CalculatePetsTimerPreparing();

  RemoveFromRun(SavedBosses(), boss.mBossSaved);
  if (!GB.bossCurrent.empty()) return;
  if (boss.mBossSaved->willChangeMusic) ManagerGame::instance->PlayMusic();
  ManagerGame::instance->PrepareNextBosses();
}

void RefreshHasAliveBoss() {
  GB.hasAliveBoss = std::ranges::any_of(GB.bossCurrent, [](const Entity* boss) {
    return boss && !boss->bossComp->mEntitySaved->isDead;
  });
}

}  // namespace mirt::UtilsMirt
