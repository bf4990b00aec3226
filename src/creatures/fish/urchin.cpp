/*
 * Runs a fish that spends itself on one sting. A contact with the right kind of fish stores it and
 * starts the Eat animation, and NowEat then judges the prey anew, because its state may have
 * changed since. Colour decides the layer, the tag and the size wanted.
 */
#include "creatures/fish/urchin.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/fish/prey.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/rules/scoring.h"

namespace mirt {

int Urchin::TriggerLayer() const {
  return IsUrchinRed() ? layer::kCarnivoreHunter : layer::kGuppyHunter;
}

void Urchin::InitFishXtra() {
  foodGroup = E_FoodGroup::Fish;
  SetFirstAnimation(E_AnimationState::Swim);
  isTurnNoAnim = true;
  finalVelocityMax = 2.7f;
  finalSpeed = 230;
}

E_FishChildId Urchin::SizeWanted() const {
  return IsUrchinRed() ? E_FishChildId::Small : E_FishChildId::Large;
}

bool Urchin::IsTargetValid() const { return IsWorthChasing(scriptTarget_AsFish, SizeWanted()); }

void Urchin::OnChildContactEnter(Collider& other) {
  Fish::OnChildContactEnter(other);
  if (!CanEat() || other.Tag() != (IsUrchinRed() ? tag::kFishCarnivore : tag::kFishGuppy)) return;
  foodScript_ = FishOf(other);
  if (foodScript_->fishChildId != E_FishChildId::Star) SetAnimation(E_AnimationState::Eat);
}

bool Urchin::CanSting(const Fish* prey) const {
  // Passing the prey's own size makes the size test always succeed, so just its state counts here;
  // NowEat deals with size.
  return prey && IsWorthChasing(prey, prey->fishChildId) && !prey->mFishSaved->isBoughtForVTTank;
}

bool Urchin::NowEat() {
  Fish* prey = foodScript_;
  // With no prey left to sting, it goes back to swimming and is not used up.
  if (!CanSting(prey)) {
    SetAnimation(E_AnimationState::Swim, {.isLoop = true});
    stopChasingFood_Swim();
    return true;
  }
  // The wanted size becomes a Star. Any other size but a Star dies if the urchin is not red: a
  // Small Goldie is killed, a Large one promoted. In the remaining cases the prey is unchanged,
  // yet the urchin is still spent.
  if (prey->fishChildId == SizeWanted()) {
    prey->ChangeChildId(E_FishChildId::Star);
  } else if (prey->fishChildId != E_FishChildId::Star && !IsUrchinRed()) {
    // Raised before the death, so that Swallow and IsWorthChasing turn this fish down from here
    // on.
    prey->mEntitySaved->isCollected = true;
    prey->DieForced();
  }

  UtilsMirt::AddPlayerScore_FishEat(fishType, Position());
  DestroyManually();
  PlaySound(acSound_ExplosionSparkle);
  ShowVfx(IsUrchinRed() ? ManagerResource::vfxExplosionSparkRed
                        : ManagerResource::vfxExplosionSparkPurple,
          Position());
  return true;
}

Fish& BuildUrchin(SceneObject& object, RigName rig) {
  auto& urchin = object.Add<Urchin>();
  BuildFishBody(urchin, {.rig = rig, .solid = {.radius = 0.6f}}, {.radius = 0.55f});
  return urchin;
}

}  // namespace mirt
