/*
 * Gives `BossSeven` several lives and its bite. `RunOutOfHealth` trades the front body part for
 * full health until only the tail is left, then lets the boss die. The attack hooks slow it down,
 * shake and sweep.
 */
#include "creatures/bosses/boss_seven.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/bosses/tentacle.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"

namespace mirt {

void BossSeven::InitBossXtra() {
  Boss::InitBossXtra();
  // A boss restored dead gets no tentacle.
  if (!mEntitySaved->isDead) tentacle_ = BuildTentacle(*this);
}

void BossSeven::BeginAttack(bool) {
  SlowDownToBite();
  PlaySound(acSound_BiteMonster3);
}

void BossSeven::CheckAttackDamage() {
  Rattle();
  PlaySound(acSound_ExplosionMetal);
  ShowVfx(ManagerResource::vfxExplosionBiteYellow, ProjectilePoint());
  Sweep();
}

void BossSeven::RunOutOfHealth() {
  if (!tentacle_->HasBodyPart()) return DieNow();
  // With a fresh chain of six parts and a tail, health has to run out seven times.
  mBossSaved->health = healthMax;
  HealthWasChanged.Emit(healthMax);
  tentacle_->RemoveBodyPart();
  Jolt(Blow::Medium);
  ShowVfxExplosionTextBig(Position(), false);
}

}  // namespace mirt
