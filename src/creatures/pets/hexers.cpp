/*
 * Runs the attacks of four pets on top of the shared fighting code. A trigger contact that
 * AttackOnContact accepts spends the attack, AttackNow delivers the effect, AttackDone sets a
 * shortened rest, and DoneResting makes the pet ready again. The ghost and poison pets start from
 * a weapon contact, the fire and frozen pets from their attack area. An effect that must last
 * through the attack is held in attackVfx, which AttackDone empties.
 */
#include "creatures/pets/hexers.h"

#include "core/audio/sound.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "creatures/pets/neighbours.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/targeting.h"
#include "tank/items/money.h"

namespace mirt {
namespace {

using namespace ManagerResource;

constexpr float kVfxFadeSeconds = 2;
constexpr Vec2 kScreamOffset{0.60218f, 0.37163f};
constexpr float kFlameScale = 2.5f;
constexpr float kFlameDragRatio = 8;
constexpr float kSphereScale = 3.5f;
constexpr Vec2 kBlastScale{1.5f, 1.5f};
constexpr float kBlastSeconds = 2.5f;
constexpr float kBlastDragRatio = 4;
constexpr float kBlastLegRatio = 10;

// The death is read back from the record, so money drops only if the forced death took hold.
void Roast(Fish& guppy) {
  if (guppy.fishType != E_FishId::Goldie || !IsYoung(guppy)) return;
  if (!UtilsMirt::IsValidFood_Guppy(&guppy, E_FishChildId::None)) return;
  guppy.DieForced();
  if (!guppy.mEntitySaved->isDead) return;
  UtilsMirt::AddNewMoney(guppy.dropMoneyTypeMax, guppy.DropPoint(), RulesRandom().Chance(0.5f),
                         guppy.yForceMoneyDrop);
}

}  // namespace

void HexingPet::WeaponStay(Collider& other) {
  if (AttackOnContact(other)) SpendAttack();
}

void HexingPet::AttackDone() {
  // With finalRest at 30, a ghost with a share of a third rests 10 seconds.
  mEntitySaved->timerResting = finalRest * restShare_;
  // The field is emptied before the fade. Otherwise ShowLoopingVfx would find the old handle in
  // the next attack and restart an effect that is about to be destroyed.
  const Handle<SceneObject> fading = std::exchange(attackVfx, nullptr);
  if (!fading) return;
  UtilsMirt::StopVfx(fading);
  tween::After(*this, kVfxFadeSeconds, [fading] { fading->Destroy(); });
}

void HexingPet::DoneResting() {
  SetAnimationNormal(true);
  mEntitySaved->didAttack = false;
}

PetAttackGhost::PetAttackGhost() : HexingPet(1 / 3.0f) { GB.petAttackGhost = this; }

void PetAttackGhost::AttackNow() {
  // With Facing() at -1 the scream offset becomes (-0.60218, 0.37163), on the other side at the
  // same height.
  const Vec2 forwards{Facing(), 1};
  const Vec2 mouth = Position() + kScreamOffset * forwards;
  PlaySound(acSound_ScreamThreaten);
  ShowVfx(vfxBlowAwayGhosty, mouth, forwards);
  if (Boss* boss = Foe()) boss->StartFear();
  ThrowBoss({.walker = 6000, .swimmer = 600}, mouth);
}

PetAttackPoison::PetAttackPoison() : HexingPet(0.25f) { GB.petAttackPoison = this; }

void PetAttackPoison::AttackNow() {
  PlaySound(acSound_ExplosionPoison);
  if (Boss* boss = Foe()) boss->StartPoisonous();
  stopChasingFood_Swim();
  ShowVfx(vfxExplosionPoison, Position());
}

PetAttackFire::PetAttackFire() : HexingPet(0.5f) { GB.petAttackFire = this; }

void PetAttackFire::ResumeWork() {
  HexingPet::ResumeWork();
  // The record keeps the flag but not the effect, so a pet restored in mid-attack needs a new
  // flame.
  if (mPetSaved->isReallyAttacking) ShowFlame();
}

void PetAttackFire::AttackAreaStay(Collider& other) {
  if (AttackOnContact(other)) SpendAttack();
}

void PetAttackFire::AttackNow() {
  PlaySound(acSound_BlowFire);
  ShowFlame();
  mPetSaved->isReallyAttacking = true;
  stopChasingFood_Swim(true, kFlameDragRatio);
}

void PetAttackFire::ShowFlame() {
  attackVfx = AttachVfx(vfxFireFlame, *transformParentVfx, {}, kFlameScale);
}

void PetAttackFire::WeaponStay(Collider& other) {
  // The weapon can touch things before the flame is out, and such contacts must not burn.
  if (!mPetSaved->isReallyAttacking) return;
  if (Boss* boss = BossOfWeakness(other); UtilsMirt::IsValidBoss(boss)) {
    // The cast drops the fraction: 12.7 deals 12.
    boss->DamageByPetAttackFire(static_cast<int>(finalAttack));
  } else if (Fish* fish = FishOf(other)) {
    Roast(*fish);
  }
}

PetAttackFrozen::PetAttackFrozen() : HexingPet(0.25f) { GB.petAttackFrozen = this; }

void PetAttackFrozen::AttackAreaStay(Collider& other) {
  if (!AttackOnContact(other)) return;
  SpendAttack();
  PlaySound(acSound_ExplosionFrozen);
  // The sphere shows from the contact on, while the damage waits for AttackNow.
  ShowLoopingVfx(attackVfx, vfxFrozenSphere, Object(), kSphereScale);
}

void PetAttackFrozen::AttackNow() {
  ShowVfx(vfxFrozenBlast, Position(), kBlastScale, kBlastSeconds);
  for (Boss* boss : BossesAtWeapon()) boss->DamageByPetAttackFrozen(finalAttack);
  stopChasingFood_Swim(true, kBlastDragRatio, kBlastLegRatio);
}

}  // namespace mirt
