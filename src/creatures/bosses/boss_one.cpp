/*
 * Runs the swing of `BossOne` and the pulsing hand that `Guide` hangs on it. `BeginAttack` ends
 * the swim after food and queues the whoosh, `NowAttack` sounds the blast, and `CheckAttackDamage`
 * shows the acid and sweeps for victims. `DoneAttack` then falls back to `Idle` if there is
 * nothing to chase.
 */
#include "creatures/bosses/boss_one.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "core/resources/sprites.h"
#include "core/utils/delay.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"

namespace mirt {
namespace {

using E_AnimationState::Idle;

constexpr float kHandScale = 0.8f;
constexpr float kHandPulse = 1.35f;
constexpr float kHandPulseSeconds = 0.3f;
constexpr float kHandSeconds = 8;
constexpr float kWhooshDelay = 0.2f;
constexpr float kAcidSeconds = 3.5f;

}  // namespace

void BossOne::Guide() {
  SceneObject& hand = Object().AddChild("Hand");
  auto& view = hand.Add<SpriteView>(ManagerResource::spriteHand, Sorting{SortingLayer::Effects});
  hand.SetScale(kHandScale);
  // Swings between 0.8 and 0.8 * 1.35 = 1.08 until the hand is destroyed.
  tween::Scale(hand, kHandScale * kHandPulse, kHandPulseSeconds).Curve(Ease::InOutQuad).PingPong();
  tween::After(view, kHandSeconds, [&view] { view.Object().Destroy(); });
}

// The `Idle` clip counts as standing still even when the base class says otherwise.
bool BossOne::IsStandingStill() const { return Boss::IsStandingStill() || stateAnimation == Idle; }

void BossOne::BeginAttack(bool) {
  stopChasingFood_Swim();
  DoDelay(*this, kWhooshDelay, [] { PlaySound(acSound_Whoosh2); });
}

void BossOne::NowAttack() { PlaySound(acSound_ExplosionAcid); }

void BossOne::CheckAttackDamage() {
  Jolt(Blow::Medium);
  ShowVfx(ManagerResource::vfxExplosionAcid, ProjectilePoint(), {1, 1}, kAcidSeconds);
  Sweep();
}

void BossOne::DoneAttack() {
  Boss::DoneAttack();
  if (!mEntitySaved->isChasingFood) SetAnimationNormal(true, Idle);
}

}  // namespace mirt
