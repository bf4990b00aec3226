/*
 * Gives an attack's effect a trigger that kills vulnerable fish during part of the effect's life.
 * OnAttach builds the trigger switched off and sets the timers that open and close it. A wave
 * kills on entry, while other areas kill on the counted steps of a stay. The Raise functions pair
 * an effect with its box and its times.
 */
#include "creatures/projectiles/damage_area.h"

#include "core/resources/effects.h"
#include "creatures/projectiles/contact.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/entities/layers.h"
#include "tank/entities/triggers.h"

namespace mirt {
namespace {

constexpr float kTimerStart = 0.1f;

// Each is a little smaller than its picture, so that a near miss looks like one.
constexpr DamageAreaOptions kIceWave{
    .box = {{0.4f, 0}, {0.8f, 1.8f}}, .isWave = true, .timerStop = 1};
constexpr DamageAreaOptions kFireWall{.box = {{-2.5f, 0}, {2.5f, 2.6f}}, .timerStop = 2};
constexpr DamageAreaOptions kFireColumn{.box = {{-0.8f, 0}, {0.8f, 7.5f}}, .timerStop = 1.5f};

constexpr float kIceReach = 7.3f;
constexpr float kIceRunSeconds = 0.7f;
constexpr float kWallFadeSeconds = 2.5f;

}  // namespace

// Switching the trigger, not a flag, makes a fish that was already inside count as entering.
void DamageArea::OnAttach() {
  trigger_ = Object().Add<Collider>(ColliderOptions{.size = options_.box.Size(),
                                                    .offset = options_.box.Centre(),
                                                    .isTrigger = true,
                                                    .layer = layer::kBossWeapon});
  trigger_->SetEnabled(false);
  tween::After(*this, kTimerStart, [this] { trigger_->SetEnabled(true); });
  // Both timers run from the attachment, so a fire wall kills from 0.1 to 2 seconds after it
  // appears.
  if (options_.timerStop > 0) {
    tween::After(*this, options_.timerStop, [this] { trigger_->SetEnabled(false); });
  }
}

// Uses the trigger that OnAttach creates, so the area must be attached first.
void DamageArea::SetBox(const Box& box) {
  trigger_->SetSize(box.Size());
  trigger_->SetOffset(box.Centre());
}

void DamageArea::OnTriggerEnter(Collider& other) {
  // Entry is reported once, so it is not held to the counted steps; waiting for one could miss the
  // fish.
  if (options_.isWave) KillFishOf(other);
}

void DamageArea::OnTriggerStay(Collider& other) {
  // Asking again on later steps also catches a fish whose shield ends while it is inside.
  if (!options_.isWave && DoContactsCount()) KillFishOf(other);
}

void RaiseIceWave(Vec2 foot, float facing) {
  SceneObject& wave = ShowVfxBehind(ManagerResource::vfxIceAttackHorizontal, foot);
  // A facing of -1 mirrors the object, and the box with it, so that the wave runs the other way.
  wave.SetScale({facing, 1});
  DamageArea& area = wave.Add<DamageArea>(kIceWave);
  // Just the front edge moves, from 0.8 to 7.3, so the box stretches and still covers the ground
  // behind the front. The trigger closes at 1 second, 0.3 after the front arrives.
  tween::Value(area, kIceWave.box.max.x, kIceReach, kIceRunSeconds, [&area](float front) {
    area.SetBox({kIceWave.box.min, {front, kIceWave.box.max.y}});
  });
}

void RaiseFireWall(Vec2 foot) {
  // The object gets 4.5 seconds: 2 in which the fire is deadly and 2.5 for the picture to fade.
  SceneObject& wall = ShowVfx(ManagerResource::vfxFireWallRed, foot, {1, 1},
                              kFireWall.timerStop + kWallFadeSeconds);
  wall.Add<DamageArea>(kFireWall);
  StopVfxAfter(wall, kFireWall.timerStop);
}

SceneObject& RaiseFireColumn(Vec2 foot) {
  SceneObject& column = ShowVfxBehind(ManagerResource::vfxFireColumn, foot);
  column.Add<DamageArea>(kFireColumn);
  return column;
}

}  // namespace mirt
