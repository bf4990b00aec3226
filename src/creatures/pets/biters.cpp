/*
 * Gives two pets a bite that hurts all valid bosses touching their weapon. Contact in the attack
 * area starts the attack, marks it as spent and opens the jaws; AttackNow lands the bite at the
 * clip's blow. The subclasses differ in sound, shake and effect.
 */
#include "creatures/pets/biters.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/state/gb.h"
#include "core/utils/bodies.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"

namespace mirt {
namespace {

constexpr float kReach = 0.35f;
constexpr float kSmashSeconds = 2;
constexpr float kBrakingSeconds = 1;
constexpr float kBigBiteDelay = 0.35f;

}  // namespace

BitingPet::BitingPet() { distanceToChaseFood = kReach; }

void BitingPet::AttackAreaStay(Collider& other) {
  // A refused contact must end here, or the pet would start a cooldown for an attack that never
  // began.
  if (!AttackOnContact(other)) return;
  SpendAttack();
  OpenJaws();
}

void BitingPet::Bite(EffectName smash) {
  ShowVfx(smash, transformParentVfx->Position(), {Facing(), 1}, kSmashSeconds);
  stopChasingFood_Go();
  for (Boss* boss : BossesAtWeapon()) Hurt(boss);
}

void PetAttackBiteBottom::InitPetXtra() { GB.petAttackBiteBottom = this; }

void PetAttackBiteBottom::OpenJaws() {
  StartRoutine(UtilsMirt::DecreaseVelocityX(mRigidbody2D, kBrakingSeconds));
}

void PetAttackBiteBottom::AttackNow() {
  PlaySound(acSound_BiteMedium);
  Rattle();
  Bite(ManagerResource::vfxSmashHorizontalOrange);
}

void PetAttackBiteBottomHigh::InitPetXtra() { GB.petAttackBiteBottomHigh = this; }

// Called as the clip starts, so the delay puts the sound 0.35 seconds into it.
void PetAttackBiteBottomHigh::OpenJaws() { PlaySoundLater(acSound_BiteBig, kBigBiteDelay); }

void PetAttackBiteBottomHigh::AttackNow() {
  Jolt(Blow::Medium);
  Bite(ManagerResource::vfxSmashBigHorizontalBlue);
}

}  // namespace mirt
