/*
 * Builds a beam that stays in place from one rotated object, which carries a deadly box and a
 * glowing line of the same length.
 */
#include "creatures/projectiles/laser.h"

#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "creatures/projectiles/damage_area.h"
#include "creatures/projectiles/projectile.h"
#include "engine/animation/tween.h"
#include "engine/render/line_view.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"

namespace mirt {
namespace {

constexpr float kReach = 10;
constexpr float kDeadlyWidth = 0.4f;
constexpr float kGlowWidth = 0.8f;
constexpr float kThinnestGlow = 0.6f;
constexpr float kThrobSeconds = 0.05f;

}  // namespace

SceneObject& UtilsMirt::ShootLaser(Vec2 start, Vec2 direction) {
  // The direction is not normalized, so its length sets the reach: (0.5, 0) gives 5 units.
  const float length = Length(direction) * kReach;
  SceneObject& laser = PlaceProjectile("Laser", start);
  laser.SetRotation(AngleOf(direction));
  // The box lies along the object's own x axis, and the rotation aims it. Without a timerStop it
  // stays deadly, so the caller has to destroy the object.
  laser.Add<DamageArea>(
      DamageAreaOptions{.box = {{0, -kDeadlyWidth / 2}, {length, kDeadlyWidth / 2}}});

  auto& beam =
      laser.Add<LineView>(LineStyle{.width = kGlowWidth, .sprite = "shots/LaserBeam"_sprite});
  beam.sorting = {SortingLayer::Effects};
  beam.points = {{0, 0}, {length, 0}};
  // The glow throbs between 0.8 and 0.6, wider than the deadly 0.4 throughout, and the box keeps
  // its size.
  tween::Field(beam, beam.style.width, kThinnestGlow, kThrobSeconds).PingPong();
  AttachVfx(ManagerResource::vfxLaser, laser)
      .Add<SpriteView>("shots/LaserFlare"_sprite, beam.sorting);
  return laser;
}

}  // namespace mirt
