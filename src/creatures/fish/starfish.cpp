/*
 * Lets a fish feed on gems, or on pellets of one quality in a virtual tank. A contact puts the
 * item into one of two holders and starts the Eat animation, and NowEat later empties the holders
 * and swallows what it finds. The tank's kind decides the food group, the hint and the tag that
 * counts as food.
 */
#include "creatures/fish/starfish.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/fish/prey.h"
#include "tank/effects/vfx.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {

int Starfish::TriggerLayer() const { return layer::kGemEater; }

using UtilsMirt::isVirtualTank;

void Starfish::InitFishXtra() {
  foodGroup = isVirtualTank() ? E_FoodGroup::Normal : E_FoodGroup::Money;
  SetFirstAnimation(E_AnimationState::Swim);
  isTurnNoAnim = true;
  finalVelocityMax = 2.55f;
  finalSpeed = 140;
  ShowPreyHint(*this, isVirtualTank() ? ManagerResource::victimFood6 : ManagerResource::victimGem1,
               ManagerGame::instance->countGuideVictim_Starfish);
}

void Starfish::OnChildContactEnter(Collider& other) {
  Fish::OnChildContactEnter(other);
  // Whatever is not food for this tank, or comes when it cannot eat, is treated as an ordinary
  // collision.
  if (!CanEat() || other.Tag() != (isVirtualTank() ? tag::kFood : tag::kMoneyGem1)) {
    return CollideCommon(FishOf(other));
  }
  if (Food* pellet = FoodOf(other)) {
    // Pellets of other qualities carry the same tag, so the quality must be tested here before one
    // is held.
    if (!pellet->IsEdible() || pellet->foodQuality != E_FoodQuality::Six) return;
    foodScriptNormal_.Hold(*pellet);
  } else {
    if (MoneyOf(other)->mMoneySaved->isCollected) return;
    foodScript_.Hold(*MoneyOf(other));
  }
  SetAnimation(E_AnimationState::Eat);
}

bool Starfish::NowEat() {
  // The gem's holder is tried when the pellet's yields nothing to swallow. If both fail, there is
  // no meal, sound or sparkle.
  if (!Swallow(foodScriptNormal_.Take()) && !Swallow(foodScript_.Take())) return false;
  FinishMeal();
  PlaySound(acSound_EatMedium);
  PlaySound(acSound_Match3_SparkleNotify2);
  ShowVfx(ManagerResource::vfxExplosionStarSmall, Centre());
  return true;
}

Fish& BuildStarfish(SceneObject& object, RigName rig) {
  constexpr Vec2 kCentre{0, 0.87f};
  auto& starfish = object.Add<Starfish>();
  BuildFishBody(starfish, {.rig = rig, .solid = {.radius = 0.85f, .offset = kCentre}},
                {.radius = 0.95f, .offset = kCentre});
  return starfish;
}

}  // namespace mirt
