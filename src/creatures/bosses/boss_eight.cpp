#include "creatures/bosses/boss_eight.h"

#include "core/audio/sound.h"
#include "core/utils/random.h"
#include "creatures/projectiles/laser.h"
#include "engine/scene/scene_object.h"

namespace mirt {

// After a few strokes the sword waits for the laser to have its turn.
bool BossEight::AttacksOnContact() const {
  return mBossSaved->countAttackType <= mBossSaved->countAttackMax;
}

void BossEight::NowAttack() { PlaySound(acSound_SwordSwing); }

void BossEight::NowAttack2() {
  PlaySound(acSound_LazerBeam);
  mBossSaved->countAttackType = 0;
  laser_ = UtilsMirt::ShootLaser(ProjectilePoint(), {Facing(), RandomFloat(1, 3)});
}

void BossEight::EndAttack() {
  if (laser_) laser_->Destroy();
}

}  // namespace mirt
