/*
 * Ties a scene object to a Box2D body. The solver holds the true position, while the object is
 * shown somewhere between the last two steps. The shown values record what was last written to the
 * object, so a difference from them means that the game moved it, and FollowObject adopts that.
 * Rotation is kept here alone, as the Box2D body does not turn.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace mirt {

void Body::OnAttach() {
  b2BodyDef definition;
  definition.type = Kind() == BodyKind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
  definition.gravityScale = options_.gravityScale;
  definition.linearDamping = options_.drag;
  definition.fixedRotation = true;
  // Stays out of the simulation until OnEnable has brought it to its object's place.
  definition.enabled = false;
  body_ = PhysicsWorld::Get().Solver().CreateBody(&definition);
  SetMass(options_.mass);
  // These colliders may remember a body further up, or that there was none, and must search again
  // now that this one is nearer.
  for (Collider* collider : Object().GetAllBelow<Collider>()) collider->ForgetBody();
}

Body::~Body() {
  PhysicsWorld::Get().NoteBodyDestroyed(*this);
  PhysicsWorld::Get().Solver().DestroyBody(body_);
}

void Body::OnEnable() {
  // Must come before RememberPlace, which copies the solver's position. In the other order the
  // previous place could be an old one, and the object would seem to slide in from there.
  FollowObject();
  RememberPlace();
  body_->SetEnabled(true);
  PhysicsWorld::Get().Add(*this);
}

void Body::OnDisable() {
  body_->SetEnabled(false);
  PhysicsWorld::Get().Remove(*this);
}

void Body::SetMass(float mass) {
  options_.mass = mass;
  const b2MassData data{.mass = mass, .center = {0, 0}, .I = 0};
  body_->SetMassData(&data);
}

void Body::SetGravityScale(float scale) {
  options_.gravityScale = scale;
  body_->SetGravityScale(scale);
}

void Body::SetDrag(float drag) {
  options_.drag = drag;
  body_->SetLinearDamping(drag);
}

Vec2 Body::Position() const {
  const Vec2 placed = Object().Position();
  // An object still where it was last shown may trail behind, so the solver has the true place.
  // Otherwise the game has moved it, and the object's place is the newer one.
  return placed == shownPosition_ ? FromBox2d(body_->GetPosition()) : placed;
}

void Body::SetPosition(Vec2 position) {
  Object().SetPosition(position);
  // Read back, since the object's transform may round the value, and FollowObject would take any
  // difference for a move by the game.
  shownPosition_ = Object().Position();
  previousPosition_ = position;
  body_->SetTransform(ToBox2d(position), 0);
}

Vec2 Body::Velocity() const { return FromBox2d(body_->GetLinearVelocity()); }

void Body::SetVelocity(Vec2 velocity) { body_->SetLinearVelocity(ToBox2d(velocity)); }

void Body::AddForce(Vec2 force) { body_->ApplyForceToCenter(ToBox2d(force), true); }

void Body::AddImpulse(Vec2 impulse) { body_->ApplyLinearImpulseToCenter(ToBox2d(impulse), true); }

void Body::FollowObject() {
  if (const Vec2 placed = Object().Position(); placed != shownPosition_) {
    // The previous place changes too, so that the object jumps there and is not drawn gliding
    // across.
    shownPosition_ = previousPosition_ = placed;
    body_->SetTransform(ToBox2d(placed), 0);
  }
  if (const float turned = Object().Rotation(); turned != shownRotation_) {
    shownRotation_ = previousRotation_ = rotation_ = turned;
  }
}

void Body::RememberPlace() {
  previousPosition_ = FromBox2d(body_->GetPosition());
  previousRotation_ = rotation_;
}

// With a previous x of 2, a true x of 3 and a fraction of 0.25, the object is shown at 3 + (2 - 3)
// * 0.75 = 2.25.
void Body::PlaceObject(float fraction) {
  // Counted back from the true place, so that a fraction of 1 gives it exactly.
  const float rotation = Lerp(rotation_, previousRotation_, 1 - fraction);
  const Vec2 position = Lerp(FromBox2d(body_->GetPosition()), previousPosition_, 1 - fraction);
  if (rotation != shownRotation_) Object().SetRotation(rotation);
  if (position != shownPosition_) Object().SetPosition(position);
  shownRotation_ = rotation;
  shownPosition_ = Object().Position();
}

}  // namespace mirt
