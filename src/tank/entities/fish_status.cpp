// What pets and bosses impose on a fish.

#include "core/fx/vfx.h"
#include "core/state/cs_tank.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/fish.h"
#include "tank/entities/layers.h"
#include "tank/entities/roster.h"
#include "tank/entities/targeting.h"
#include "tank/rules/run.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

constexpr float kEvilSeconds = 6;
constexpr float kLiftLossPerStep = 20;
constexpr float kShoalRadius = 3;
constexpr float kShoalScatter = 0.5f;
constexpr float kShoalHaste = 3;

// A timer that is already at zero counts as over, so an aura that was set without any time ends at
// its first check.
bool IsOver(float& timer) { return timer <= 0 || RunsOut(timer); }

}  // namespace

void Fish::UpdateHeldTimers() {
  if (RunsOut(mFishSaved->timerShockedByPetLightning)) DieWithReward();
  // A fish released here goes on with the rest of its frame at once, since OnFrame reads the flag
  // after this.
  if (RunsOut(mFishSaved->timerReactive)) mEntitySaved->isBeingSwallowed = false;
}

void Fish::UpdateAuras() {
  M_EntitySaved& saved = *mEntitySaved;
  if (saved.isShielding && IsOver(saved.timerShielding)) {
    saved.isShielding = false;
    UtilsMirt::StopVfx(goVfxShield);
  }
  if (saved.isEvil && IsOver(saved.timerEvil)) {
    saved.isEvil = false;
    UtilsMirt::StopVfx(goVfxEvil);
  }
  // Comes after the timers, so the trigger leaves the evil layer in the same frame in which the
  // evil ends.
  FollowEvilInTrigger();
}

int Fish::TriggerLayer() const { return layer::kFish; }

void Fish::FollowEvilInTrigger() {
  // The layer decides what the trigger meets: as kEvil it touches all fish, gems and pellets,
  // whatever the kind meets otherwise.
  if (mCollider2D) mCollider2D->SetLayer(mEntitySaved->isEvil ? layer::kEvil : TriggerLayer());
}

void Fish::StartEvil() {
  if (fishType == E_FishId::Jelly || fishType == E_FishId::Terrijaw) return;
  // A fish that is already evil keeps the time it has left; a second call does not extend it.
  if (std::exchange(mEntitySaved->isEvil, true)) return;
  mEntitySaved->timerEvil = kEvilSeconds;
  ShowVfxEvil();
  // Changes the layer now instead of at the next UpdateAuras.
  FollowEvilInTrigger();
}

void Fish::CollideCommon(const Fish* other) {
  // Two evil fish do each other no harm.
  if (!other || !other->mEntitySaved->isEvil || mEntitySaved->isEvil) return;
  // Goes through the check of hunger, so a fish that is spared from starving survives the touch as
  // well.
  if (fishType != E_FishId::Terrijaw && UtilsMirt::IsValidFood_Fish(this)) DieForced();
}

void Fish::FixedUpdatePushedUp() {
  M_EntitySaved& saved = *mEntitySaved;
  if (!saved.isPushingUpByPetKeepFishUp) return;
  saved.isPushingUpByPetKeepFishUp = !IsOver(saved.timerPushingUpByPetKeepFishUp);
  // The lift fades step by step: from 100 the fish is pushed with 80, 60, 40, 20 and then 0.
  if (saved.forcePushedUp > 0) saved.forcePushedUp -= kLiftLossPerStep;
  mRigidbody2D->AddForce({0, saved.forcePushedUp});
}

void Fish::CheckFollowPetDirector() {
  if (!CurrentRun().isFightingBoss || !FindPet(E_PetId::Director)) return;
  mEntitySaved->isFollowingPetDirector = true;
  // Each fish gets its own offset of up to half a unit each way, so the shoal does not aim at a
  // single point.
  CalculatePositionDestinationPetDirector();
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
}

void Fish::CalculatePositionDestinationPetDirector() {
  mFishSaved->xAmountToDestinationPetDirector = RulesRandom().Float(-kShoalScatter, kShoalScatter);
  mFishSaved->yAmountToDestinationPetDirector = RulesRandom().Float(-kShoalScatter, kShoalScatter);
}

void Fish::FixedUpdateMove_SwimFollowPetDirector() {
  if (!GB.isCallingUpdateFastest) return;
  const EntityFinal* director = FindPet(E_PetId::Director);
  // Within 3 units of the pet it gets no push and drifts. The same holds when the pet is gone.
  if (!director || Distance(director->Position(), Position()) <= kShoalRadius) return;
  const Vec2 place = director->Position() + Vec2{mFishSaved->xAmountToDestinationPetDirector,
                                                 mFishSaved->yAmountToDestinationPetDirector};
  // The direction has length 1, so the push is equally strong at any distance. The speed cap is
  // tripled along with it, or the haste would be lost to the usual limit.
  Push(Normalized(place - Position()) * (finalSpeed * kShoalHaste));
  CapSpeed(finalVelocityMax * kShoalHaste);
}

}  // namespace mirt
