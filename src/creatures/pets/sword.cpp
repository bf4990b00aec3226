/*
 * Stabs in two beats: the whoosh, the flash and a halving of the pet's speed come at once, while
 * the harm and the end of the chase follow a moment later.
 */
#include "creatures/pets/sword.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/utils/delay.h"
#include "creatures/pets/neighbours.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"

namespace mirt {
namespace {

constexpr float kStabScale = 0.65f;
constexpr float kStabSeconds = 0.1f;
constexpr float kStabDragRatio = 15;
constexpr float kStabLegRatio = 10;

}  // namespace

void PetAttackSword::UpdatePreparing() {
  // The search for a boss keeps to the updates that GB flags; wandering depends on the chase
  // alone.
  if (GB.isCallingUpdate) UpdateFindBoss();
  if (!mEntitySaved->isChasingFood) Wander();
}

void PetAttackSword::AttackNow() {
  if (!Foe()) return;
  PlaySound(acSound_WhooshSword);
  ShowVfx(ManagerResource::vfxRushStabBlue, transformParentVfx->Position(),
          Vec2{Facing(), 1} * kStabScale);
  mRigidbody2D->SetVelocity(mRigidbody2D->Velocity() * 0.5f);
  DoDelay(*this, kStabSeconds, [this] {
    if (GB.isQuittingFromPaused) return;
    PlaySound(acSound_HitSword);
    // Foe is asked again here, since the answer may have changed during the delay.
    Hurt(Foe());
    stopChasingFood_Swim(true, kStabDragRatio, kStabLegRatio);
  });
}

}  // namespace mirt
