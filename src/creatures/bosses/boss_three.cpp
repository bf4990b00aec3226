/*
 * Stages the two attacks of `BossThree`. The first raises a wall of fire ahead in `NowAttack`; the
 * second charges up an aura in `BeginAttack` and raises a column at the feet in `NowVfx2`.
 * `EndAttack` clears the aura and the column.
 */
#include "creatures/bosses/boss_three.h"

#include "core/audio/sound.h"
#include "core/fx/particle_fadout.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "creatures/projectiles/damage_area.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"

namespace mirt {
namespace {

constexpr float kAuraSeconds = 4;
constexpr float kWallDistance = 3.6f;  // to its middle, so that it starts at the claws

}  // namespace

void BossThree::BeginAttack(bool isSecond) {
  if (!isSecond) return;
  PlaySound(acSound_ChargeUp);
  aura_ = ShowVfxBehind(ManagerResource::vfxKiFire, Feet(), 1, kAuraSeconds);
  aura_->Add<ParticleFadout>();
}

void BossThree::NowAttack() {
  PlaySound(acSound_FlameWall);
  // Measured along the facing: 3.6 to the right for 1, to the left for -1.
  RaiseFireWall(Feet() + Vec2{Facing() * kWallDistance, 0});
}

void BossThree::NowVfx2() {
  PlaySound(acSound_ExplosionSmoke);
  column_ = RaiseFireColumn(Feet());
}

void BossThree::EndAttack() {
  UtilsMirt::StopVfx(aura_);
  // The first attack raises no column, so the handle may be empty.
  if (column_) column_->Destroy();
}

}  // namespace mirt
