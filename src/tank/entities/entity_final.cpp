/*
 * Takes a creature from its start hooks through its second frame to its final dissolve, and moves
 * its physics state to and from the saved record. The start hooks run in a fixed order, and
 * `initMaterial` waits for the second call of `UpdateXtra`. Drag goes through `SetDrag` so that
 * body and record agree.
 */
#include "tank/entities/entity_final.h"

#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/roster.h"

namespace mirt {
namespace {

constexpr float kDissolveSeconds = 0.4f;

}  // namespace

EntityFinal::EntityFinal(E_EntityType type) {
  entityType = type;
  creatureComp = this;
}

void EntityFinal::OnStart() {
  CalculateSize(false);
  StartXtraBase();
  FinalizeData();
  LastWork();
}

void EntityFinal::UpdateXtra() {
  if (++counter != 2) return;
  // `isFirstTimeCreated` is cleared afterwards because `initMaterial` may still ask `IsRestored`,
  // which would be true for a new creature too once the flag is gone.
  initMaterial();
  isFirstTimeCreated = false;
}

void EntityFinal::FitToScreen() {
  if (!CS::IS_SCREEN_TOO_SQUARE) return;
  Object().SetScale(Object().Scale() * CS::RATIO_SIZE_FOR_SQUARE_SCREEN);
}

void EntityFinal::InitPhysics() {
  if (fishType == E_FishId::Jelly) return;
  if (!IsRestored()) return SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  const M_EntitySaved& saved = *mEntitySaved;
  mRigidbody2D->SetVelocity({saved.rigidbody2D_VelocityX, saved.rigidbody2D_VelocityY});
  mRigidbody2D->SetDrag(saved.rigidbody2D_Drag);
  mRigidbody2D->SetGravityScale(saved.rigidbody2D_GravityScale);
}

void EntityFinal::SaveState() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.x = Position().x;
  saved.y = Position().y;
  if (fishType == E_FishId::Jelly) return;
  saved.rigidbody2D_VelocityX = mRigidbody2D->Velocity().x;
  saved.rigidbody2D_VelocityY = mRigidbody2D->Velocity().y;
  saved.rigidbody2D_Drag = mRigidbody2D->Drag();
  saved.rigidbody2D_GravityScale = mRigidbody2D->GravityScale();
  const bool isPlaying = skeletonAnimation && !skeletonAnimation->Clip().empty();
  // -1 records that no clip was playing, as distinct from a clip at time 0.
  saved.skeletonAnimation_AnimationTime = isPlaying ? skeletonAnimation->ClipTime() : -1;
}

void EntityFinal::SetDrag(float drag) {
  mRigidbody2D->SetDrag(drag);
  mEntitySaved->rigidbody2D_Drag = drag;
}

void EntityFinal::GoneNow(float delay) {
  // The flag is set and tested in one step, so a second call starts no second tween. With a delay
  // of 1, `DestroyManually` comes after 1.4 seconds.
  if (std::exchange(mEntitySaved->isGone, true)) return;
  Arrange(GB.fishCurrent_AllDead, *this, true);
  tween::Field(*this, mRenderer->look.alphaDissolve, 0, kDissolveSeconds)
      .Delay(delay)
      .Then(*this, &EntityFinal::DestroyManually);
}

}  // namespace mirt
