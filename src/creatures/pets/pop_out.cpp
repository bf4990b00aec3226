/*
 * Runs the balloon attack: contact spends the attack, AttackDone hurts and throws the foe, and the
 * pet floats on a looping clip until its rest ends and DoneResting shrinks it back into a swimmer.
 * The cool down later ends in a short second rest, which goes through DoneResting again.
 */
#include "creatures/pets/pop_out.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

using namespace ManagerResource;
using enum E_AnimationState;

constexpr float kPuffedScale = 2.5f;  // as the clips draw it
constexpr float kDeflateSeconds = 0.3f;
constexpr float kDazedSeconds = 2;
constexpr float kBreatherSeconds = 0.5f;

}  // namespace

PetAttackPopOut::PetAttackPopOut()
    : PuffingPet({.walker = 6500, .swimmer = 800}, vfxExplosionPuff) {}

PetAttackPopoutXtra::PetAttackPopoutXtra()
    : PuffingPet({.walker = 8500, .swimmer = 1200}, vfxExplosionPuffGreen) {}

void PuffingPet::ResumeWork() {
  FightingPet::ResumeWork();
  // The shrinking tween is not in the record. A pet restored after its rest but before the end of
  // the tween is still in Float, so the swap is done at once.
  if (stateAnimation == Float && !mEntitySaved->isResting) FinishDeflating();
}

void PuffingPet::UpdatePreparing() {
  if (!mEntitySaved->isUnattackable) FightingPet::UpdatePreparing();
}

void PuffingPet::FixedUpdateFree() {
  Pet::FixedUpdateFree();
  if (CountCoolDown()) {
    mPetSaved->timerPreparing = 0;
    StartResting(kBreatherSeconds);
  }
  M_EntitySaved& saved = *mEntitySaved;
  // DoneResting sets this timer to 2 seconds, and didAttack stays set until they are used up.
  if (!saved.isAttacking && RunsOut(saved.timerDidAttack)) saved.didAttack = false;
}

void PuffingPet::FixedUpdate_Working() {
  if (!mEntitySaved->isUnattackable) Pet::FixedUpdate_Working();
}

bool PuffingPet::CanTurn() const {
  return stateAnimation != Attack && !mEntitySaved->isUnattackable;
}

void PuffingPet::WeaponStay(Collider& other) {
  if (AttackOnContact(other)) SpendAttack();
}

void PuffingPet::AttackDone() {
  PlaySound(acSound_ExplosionSmoke);
  FightingPet::AttackDone();
  SetAnimation(Float, {.isLoop = true});
  Jolt(Blow::Medium);
  Hurt(Foe());
  ThrowBoss(strength_, Position());
  ShowVfx(vfxExplosionHit, Position());
  ShowVfx(smoke_, Position());
}

// After the breather, when it is small already, this is a last little squeeze.
void PuffingPet::DoneResting() {
  mEntitySaved->timerDidAttack = kDazedSeconds;
  // The clip draws the balloon 2.5 times as large, so a scale of 0.4 brings it to the size of the
  // swimmer.
  tween::Scale(skeletonAnimation->Object(), 1 / kPuffedScale, kDeflateSeconds)
      .Curve(Ease::OutBack)
      .Then(*this, &PuffingPet::FinishDeflating);
}

void PuffingPet::FinishDeflating() {
  SceneObject& picture = skeletonAnimation->Object();
  if (stateAnimation != Float) {
    tween::Scale(picture, 1, kDeflateSeconds).Curve(Ease::OutBack);
    return;
  }
  // The shrunk balloon is just as large as the swimming fish: swap them with no blend.
  SetAnimationNormal(false);
  // The new clip and the full scale go together; left at 0.4, the fish would be tiny.
  skeletonAnimation->Seek(0);
  picture.SetScale(1);
}

}  // namespace mirt
