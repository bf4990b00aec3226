/*
 * Moves physics bodies directly: a height limit that acts at once, and a brake and a shake that
 * run as routines over time. The routines hold a handle and test it after each wait, because the
 * body may be gone by then.
 */
#include "core/utils/bodies.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace mirt::UtilsMirt {
namespace {

constexpr float kRestingSpeed = 0.01f;

Routine ShakeRoutine(Handle<Body> body, float duration, float magnitude) {
  // Each jitter starts from this point, not from the last one, so the body cannot drift. Other
  // movement during the shake is overwritten.
  const Vec2 home = body->Position();
  Random& random = DecorationRandom();
  for (float elapsed = 0; body && elapsed < duration; elapsed += FrameSeconds()) {
    body->SetPosition(home + Vec2{random.Float(-1, 1), random.Float(-1, 1)} * magnitude);
    co_await NextFrame();
  }
  if (body) body->SetPosition(home);
}

}  // namespace

// With a limit of 5 and a point 1 above the body, a body at 4.5 is moved down to 4.
bool LimitPositionY(Body& body, float y, float yPlusRig) {
  const Vec2 position = body.Position();
  if (position.y + yPlusRig <= y) return false;
  body.SetPosition({position.x, y - yPlusRig});
  return true;
}

Routine DecreaseVelocityX(Handle<Body> body, float reductionTime) {
  // Keeps the sign of the velocity, so the same subtraction brakes a body going left or right.
  const float perStep = body->Velocity().x / (reductionTime / kPhysicsStep);
  while (body) {
    const Vec2 velocity = body->Velocity();
    const float slowed = velocity.x - perStep;
    // The product is zero or negative once a step reaches or crosses zero. At speed 0.1 with 0.24
    // per step the result would be -0.14, so the body stops instead of turning back.
    const bool isOver = std::abs(velocity.x) <= kRestingSpeed || slowed * perStep <= 0;
    body->SetVelocity({isOver ? 0 : slowed, velocity.y});
    if (isOver) break;
    co_await NextPhysicsStep();
  }
}

void Shake(Component& owner, Body& body, float duration, float magnitude) {
  owner.StartRoutine(ShakeRoutine(body, duration, magnitude));
}

}  // namespace mirt::UtilsMirt
