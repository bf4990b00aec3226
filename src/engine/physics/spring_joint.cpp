/*
 * Acts as a damped spring by working out, once a step, the speed at which its ends should part or
 * close, and applying the impulse that gives them this speed. Without a body of its own, its end
 * counts as an immovable anchor.
 */
#include "engine/physics/spring_joint.h"

#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

// Zero stands for a body that no impulse can move; if both ends are such, the joint does nothing.
float InverseMass(const Body& body) {
  return body.Kind() == BodyKind::Dynamic ? 1 / body.Mass() : 0;
}

}  // namespace

void SpringJoint::OnPhysicsStep() {
  if (!connectedBody || !connectedBody->IsRunning()) return;
  Body& other = *connectedBody;
  Body* own = Object().GetAbove<Body>();
  const float inverseMass = InverseMass(other) + (own ? InverseMass(*own) : 0);
  if (inverseMass == 0) return;

  const Vec2 span = other.Position() - Object().ToWorld().Point(options.anchor);
  const Vec2 axis = Normalized(span);
  const float stretch = Length(span) - options.length;
  const float speed = Dot(other.Velocity() - (own ? own->Velocity() : Vec2{}), axis);

  // Solved for the speed at the step's end, which keeps a spring of any stiffness stable.
  const float turn = 2 * kPi * options.frequency * kPhysicsStep;
  // With `turn` 1, damping ratio 1, no speed and a stretch of 0.4, the divisor is 4 and the step
  // closes 0.1.
  const float newSpeed = (speed - turn * turn * stretch / kPhysicsStep) /
                         (1 + 2 * options.dampingRatio * turn + turn * turn);
  const Vec2 impulse = axis * ((newSpeed - speed) / inverseMass);
  other.AddImpulse(impulse);
  if (own) own->AddImpulse(-impulse);
}

}  // namespace mirt
