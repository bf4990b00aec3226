/*
 * Drives a soft body that jumps about and eats on touch. Both movement methods share bounceTimer:
 * IsTimeToJump counts it down and waits for the ground, and Jump draws the next wait. Wandering
 * picks a random upward push, while a chase pushes towards the target and turns the eyes to it.
 * Food is swallowed in OnChildContactStay itself, so no item is held for a later bite; a gem leads
 * to GrowUp, a Zen pellet to EatVTTank.
 */
#include "creatures/fish/jelly.h"

#include "core/audio/sound.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "core/utils/random.h"
#include "creatures/fish/held.h"
#include "creatures/fish/jelly_eyes.h"
#include "creatures/fish/prey.h"
#include "engine/physics/collider.h"
#include "engine/physics/soft_body.h"
#include "engine/physics/soft_body_view.h"
#include "engine/render/screen.h"
#include "tank/entities/layers.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::isVirtualTank;

// By size, from `None` to `King`.
constexpr float kScales[] = {0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1};
constexpr float kRadius = 100 / kPixelsPerUnit;
constexpr float kMinBounceTime = 1.7f;
constexpr float kMaxBounceTime = 2.7f;
constexpr float kMinJumpForce = 300;
constexpr float kMaxJumpForce = 700;
constexpr float kJumpSlant = 0.3f;
constexpr float kForceToFoodDefault = 6000;
constexpr float kForceToFoodMax = 10400;

}  // namespace

int Jelly::TriggerLayer() const { return layer::kGemEater; }

void Jelly::InitFishXtra() {
  moveId = E_MoveId::Jelly;
  foodGroup = isVirtualTank() ? E_FoodGroup::Normal : E_FoodGroup::Money;
  yForceMoneyDrop = 250;
  ShowPreyHint(*this, isVirtualTank() ? ManagerResource::victimFood7 : ManagerResource::victimGem2,
               ManagerGame::instance->countGuideVictim_Jelly);
}

void Jelly::CalculateSize(bool isAnimated) {
  const float ratio = CS::IS_SCREEN_TOO_SQUARE ? CS::RATIO_SIZE_FOR_SQUARE_SCREEN : 1;
  // fishChildId serves as the index, so it must stay within the six entries; GrowUp stops at King
  // for that.
  Resize(kScales[ToInt(fishChildId)] * ratio, isAnimated);
}

// A chase halves the wait, from 1.7 to 2.7 seconds down to 0.85 to 1.35.
void Jelly::InitMove_Jelly() {
  mFishSaved->bounceTimer =
      RandomFloat(kMinBounceTime, kMaxBounceTime) / (mEntitySaved->isChasingFood ? 2 : 1);
}

// Call it once per update, since each call takes time off. A timer that runs out in the air goes
// on below zero until the body is grounded, and the jump follows then.
bool Jelly::IsTimeToJump() {
  mFishSaved->bounceTimer -= FrameSeconds();
  return mFishSaved->bounceTimer < 0 && softBody->IsGrounded(LayerMask::Of(layer::kGround));
}

void Jelly::Jump(Vec2 force) {
  InitMove_Jelly();
  PlaySound(acSound_JumpJelly);
  mRigidbody2D->AddForce(force);
}

void Jelly::FixedUpdateMove_Jelly() {
  if (!GB.isCallingUpdateFastest) return;
  jellyEyes->lookDirection = {};
  if (!IsTimeToJump()) return;
  const Vec2 direction = Normalized({RandomFloat(-kJumpSlant, kJumpSlant), 1});
  Jump(direction * RandomFloat(kMinJumpForce, kMaxJumpForce));
}

void Jelly::FixedUpdateChaseFood_Jelly() {
  if (!GB.isCallingUpdateFastest) return;
  if (!IsTargetValid()) return stopChasingFood_Jelly();
  const Vec2 offset = targetTransform->Position() - Position();
  jellyEyes->lookDirection = Normalized(offset);
  // The force grows with distance up to the limit: 1 unit away gives 6000, and from about 1.73
  // units on it stays at 10400.
  if (IsTimeToJump()) Jump(ClampLength(offset * kForceToFoodDefault, kForceToFoodMax));
}

void Jelly::OnChildContactStay(Collider& other) {
  if (!CanEat()) return;
  const bool eatsPellets = isVirtualTank() && mFishSaved->isBoughtForVTTank;
  if (other.Tag() != (eatsPellets ? tag::kFood : tag::kMoneyGem2)) return;
  if (eatsPellets && FoodOf(other)->foodQuality != E_FoodQuality::Seven) return;
  // Swallow is false for null, so the coin is tried when the collider is no pellet. A coin already
  // collected ends here too, without sound or growth.
  if (!Swallow(FoodOf(other)) && !Swallow(MoneyOf(other))) return;

  PlaySound(acSound_Match3_SparkleNotify2);
  PlaySoundEat();
  FinishMeal();
  if (eatsPellets) {
    EatVTTank();
  } else {
    GrowUp();
  }
}

void Jelly::GrowUp() {
  if (fishChildId == E_FishChildId::King) return;
  ChangeChildId(Offset(fishChildId, 1));
  ShowGrowth();
  // Has to follow ChangeChildId, because the scale is read from the new size.
  CalculateSize(true);
}

// Passing true also stops the blinking, which would open the eyes again.
void Jelly::Die() { jellyEyes->CloseEyes(true); }

void Jelly::Revive() { jellyEyes->OpenEyes(); }

Fish& BuildJelly(SceneObject& object, RigName /*rig*/) {
  auto& jelly = object.Add<Jelly>();
  jelly.softBody =
      object.Add<SoftBody>(SoftBodyOptions{.body = {.mass = 20, .gravityScale = 0.5f, .drag = 0.5f},
                                           .radius = kRadius,
                                           .skinLayer = layer::kGemEater,
                                           .coreLayer = layer::kSolid});
  jelly.mRigidbody2D = jelly.softBody->Centre();
  jelly.mCollider2D = jelly.softBody->Skin();
  jelly.mRenderer = object.Add<SoftBodyView>("items/JellyBody"_sprite, jelly.softBody);
  jelly.jellyEyes = BuildJellyEyes(*jelly.mRenderer, 1 / kPixelsPerUnit);
  // It faces the player, so nothing hangs on what the others turn.
  jelly.skeleton = object.AddChild("Skeleton");
  return jelly;
}

Drawable& BuildJellyDisplay(SceneObject& object) {
  auto& body = object.Add<SoftBodyView>("items/JellyBody"_sprite);
  // There is no physics and no Jelly here, only the view, and a canvas pixel is one unit long.
  BuildJellyEyes(body, 1);
  return body;
}

}  // namespace mirt
