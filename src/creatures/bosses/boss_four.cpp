/*
 * Gives this boss a charged spell as first attack and a spell of invincibility as second. The
 * clip's events call NowVfx to charge, then NowAttack to shoot, or NowAttack2 to start the
 * hologram, whose countdown runs in OnFrame.
 */
#include "creatures/bosses/boss_four.h"

#include "core/audio/sound.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "creatures/projectiles/boss_shot.h"
#include "creatures/projectiles/contact.h"
#include "tank/effects/vfx.h"
#include "tank/entities/fish.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

constexpr float kHologramSeconds = 8;

}  // namespace

void BossFour::OnFrame() {
  M_BossSaved& saved = *mBossSaved;
  // Stands before Boss::OnFrame, whose early returns, as in ice, would hold up the countdown.
  if (RunsOut(saved.isInvincible, saved.timerHologram)) saved.isTweening_Hologram = false;
  if (charge_) charge_->SetPosition(ProjectilePoint());
  Boss::OnFrame();
}

void BossFour::NowVfx() {
  PlaySound(acSound_ChargeUp2);
  // Attached once and started again for later charges.
  if (!charge_) charge_ = AttachVfx(ManagerResource::vfxAbsorbPurple, Object());
  charge_->SetPosition(ProjectilePoint());
  UtilsMirt::StartVfx(charge_);
}

void BossFour::NowAttack() {
  // Comes before the victim is drawn, so the charge ends even when there is nobody to shoot at.
  UtilsMirt::StopVfx(charge_);
  const Fish* victim = DrawVictim();
  if (!victim) return;
  PlaySound(acSound_ShootPlasma);
  ShootEvilSpell(*this, ProjectilePoint(), AngleOf(victim->Position() - ProjectilePoint()));
}

void BossFour::NowAttack2() {
  PlaySound(acSound_Hologram);
  mBossSaved->isInvincible = mBossSaved->isTweening_Hologram = true;
  mBossSaved->timerHologram = kHologramSeconds;
}

void BossFour::EndAttack() { UtilsMirt::StopVfx(charge_); }

}  // namespace mirt
