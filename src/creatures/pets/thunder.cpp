/*
 * Casts without searching for a boss: UpdateFindBoss spends the attack, slows the pet and starts
 * the attack animation along with a light, and AttackNow strikes the weak point of each valid
 * boss.
 */
#include "creatures/pets/thunder.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/pets/neighbours.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"

namespace mirt {
namespace {

constexpr float kCastingDragRatio = 3;
constexpr float kLightDelay = 0.25f;
constexpr float kLightSeconds = 2.5f;
constexpr float kLightFadeSeconds = 5;

}  // namespace

void PetAttackThunder::InitPetXtra() { GB.petAttackThunder = this; }

void PetAttackThunder::UpdateFindBoss() {
  SpendAttack();
  // The factor works on the drag of the moment, so casting triples whatever the pet has by then.
  SetDrag(mRigidbody2D->Drag() * kCastingDragRatio);
  mEntitySaved->speedForceX = 0;
  PlaySound(acSound_SpellMagic);
  StartAction(E_AnimationState::Attack);
  StartRoutine(ShowHeavenLight());
}

Routine PetAttackThunder::ShowHeavenLight() {
  co_await Seconds(kLightDelay);
  SceneObject& light = ShowVfx(ManagerResource::vfxTeleportHeaven, Position(), {1, 1},
                               kLightSeconds + kLightFadeSeconds);
  // The light appears after 0.25 seconds, is stopped 2.5 seconds later and has 5 more to fade,
  // which is why its object is given 7.5.
  StopVfxAfter(light, kLightSeconds);
}

void PetAttackThunder::FixedUpdateFree() {
  // While didAttack is set the base movement is left out, but the cool-down still counts.
  if (!mEntitySaved->didAttack) Pet::FixedUpdateFree();
  CountCoolDown();
}

void PetAttackThunder::AttackNow() {
  PlaySound(acSound_LightningStrike);
  for (Boss* boss : ValidBosses()) {
    ShowVfx(ManagerResource::vfxLightningStrike, boss->WeakPoint());
    Jolt(Blow::Medium);
    Hurt(boss);
  }
}

}  // namespace mirt
