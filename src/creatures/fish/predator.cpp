/*
 * Drives the bite of two hunting fish, one of which is the other's prey. A contact with a collider
 * that bears the prey's tag stores that fish and starts the Eat animation, and NowEat later
 * swallows the stored one. The base class holds this hunt, while its subclasses supply the tag,
 * the bite sound, the trigger layer and the edibility test.
 */
#include "creatures/fish/predator.h"

#include "core/audio/sound.h"
#include "creatures/fish/prey.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/entities/targeting.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

class Carnivore : public Predator {
 public:
  Carnivore() : Predator(tag::kFishGuppy, acSound_EatAgressive) {}
  int TriggerLayer() const override { return layer::kCarnivore; }

 private:
  void InitFishXtra() override {
    Predator::InitFishXtra();
    if (UtilsMirt::isVirtualTank()) return;
    ShowPreyHint(*this, ManagerResource::victimGoldie,
                 ManagerGame::instance->countGuideVictim_Piranha);
  }

  bool IsEdible(const Fish& prey) const override {
    return UtilsMirt::IsValidFood_Guppy(&prey, E_FishChildId::Small);
  }
};

class Ultravore : public Predator {
 public:
  Ultravore() : Predator(tag::kFishCarnivore, acSound_EatAgressiveMore) {}
  int TriggerLayer() const override { return layer::kCarnivoreHunter; }

 private:
  bool IsEdible(const Fish& prey) const override { return UtilsMirt::IsValidFood_Carnivore(&prey); }
};

}  // namespace

void Predator::InitFishXtra() {
  foodGroup = E_FoodGroup::Fish;
  SetFirstAnimation(E_AnimationState::Swim);
  finalVelocityMax = 2.7f;
  finalSpeed = 230;
}

bool Predator::IsTargetValid() const {
  return IsWorthChasing(scriptTarget_AsFish, E_FishChildId::Small);
}

void Predator::OnChildContactStay(Collider& other) {
  // Stay contacts repeat while the bodies touch, so a prey passed over on this step can still be
  // taken on a later one.
  if (!GB.isCallingUpdateFaster) return;
  if (CanEat() && other.Tag() == preyTag_) {
    foodScript_ = FishOf(other);
    if (!IsEdible(*foodScript_)) return;
    SetAnimation(E_AnimationState::Eat);
  }
  CollideCommon(foodScript_);
}

bool Predator::NowEat() {
  // Between contact and bite the prey may have gone or been claimed by another hunter; then no
  // sound plays and no meal counts.
  if (!Swallow(foodScript_.Get())) return false;
  foodScript_ = nullptr;
  PlaySound(soundEat_);
  FinishMeal();
  return true;
}

Fish& BuildCarnivore(SceneObject& object, RigName rig) {
  auto& fish = object.Add<Carnivore>();
  // The tag set here is the one that Ultravore hunts by, so both must change together.
  BuildFishBody(fish, {.rig = rig, .solid = {.radius = 0.8f, .offset = {0, 0.74f}}},
                {.radius = 0.95f, .offset = {-0.25f, 0.74f}, .tag = tag::kFishCarnivore});
  return fish;
}

Fish& BuildUltravore(SceneObject& object, RigName rig) {
  auto& fish = object.Add<Ultravore>();
  BuildFishBody(fish, {.rig = rig, .solid = {.size = {3, 2}, .offset = {0, 1.06f}}},
                {.radius = 1.3f, .offset = {-0.6f, 1}, .tag = tag::kFishUltravore});
  return fish;
}

}  // namespace mirt
