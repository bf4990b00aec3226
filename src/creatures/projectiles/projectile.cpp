/*
 * Carries the life that the shots share: PlaceProjectile makes the object, Launch fits it out and
 * sets it moving, and CollideNow or Vanish ends it. Launch must come before the others, because
 * steering, position and wake rely on the handles that it fills. A shot that meets nothing
 * vanishes when its time runs out. Its wake outlives it and is removed on a timer of its own.
 */
#include "creatures/projectiles/projectile.h"

#include "core/resources/sorting_layers.h"
#include "core/state/cs_tank.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/entity.h"
#include "tank/entities/roster.h"

namespace mirt {
namespace {

constexpr float kLifeSeconds = 6;
constexpr float kImpactSeconds = 3.5f;

}  // namespace

void Projectile::Launch(const ProjectileLook& look, int layer, float radius, float angle,
                        float speed) {
  SceneObject& object = Object();
  object.SetRotation(angle);
  body_ = object.Add<Body>(BodyOptions{.gravityScale = 0});
  body_->SetVelocity(Direction(angle) * speed);
  object.Add<Collider>(ColliderOptions{.radius = radius, .isTrigger = true, .layer = layer});

  wake_ = AttachVfx(look.wake, object, look.wakeOffset);
  impact_ = look.impact;
  SceneObject& picture = object.AddChild("Picture");
  picture.Add<SpriteView>(look.body, Sorting{SortingLayer::Effects});
  // Turns the art back onto the object's axis: a picture that points up is turned by -90, so on a
  // shot flying up at 90 it stands as drawn.
  picture.SetRotation(-look.bodyAngle);
  picture.SetLocalDepth(wake_->LocalDepth() * 2);
  // Side-on art stays the right way up.
  if (look.bodyAngle == 0 && Direction(angle).x < 0) picture.SetScale({1, -1});

  tween::After(*this, kLifeSeconds, [this] { Vanish(); });
}

void Projectile::SteerTowards(const Entity& target, float speed, float rotateSpeed) {
  // The cross product of the two unit vectors is the sine of the angle between them: 1 with the
  // target at the side, 0.5 at 30 degrees, 0 straight ahead. The turn thus eases off as the
  // heading comes round, and its sign gives the direction.
  const Vec2 heading = Direction(Object().Rotation());
  body_->SetAngularVelocity(Cross(heading, Normalized(target.Position() - Position())) *
                            rotateSpeed);
  body_->SetVelocity(heading * speed);
}

void Projectile::CollideNow() {
  // Comes before Vanish, while the shot still has its place.
  ShowVfx(impact_, Position(), {1, 1}, kImpactSeconds);
  Vanish();
}

void Projectile::Vanish() {
  // The life timer and a contact may both lead here, and the wake must be handed over just once.
  if (IsSpent()) return;
  SceneObject& wake = *wake_;
  // Has to leave the shot before that is destroyed, or it would go with its parent; its place in
  // the world is kept.
  wake.SetParent(TankRoot(), Keep::World);
  Particles& particles = *wake.Get<Particles>();
  particles.Stop();
  tween::After(particles, kVfxSeconds, [&particles] { particles.Object().Destroy(); });
  Object().Destroy();
}

bool Projectile::IsSpent() const { return Object().IsDoomed(); }

Vec2 Projectile::Position() const { return body_->Position(); }

SceneObject& PlaceProjectile(std::string name, Vec2 position) {
  SceneObject& object = TankRoot().AddChild(std::move(name));
  object.SetPosition(position);
  object.SetDepth(CS::Z_ORDER_BULLET);
  return object;
}

}  // namespace mirt
