#include "engine/physics/world.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/solid.h"

namespace mirt {
namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 3;

std::unique_ptr<PhysicsWorld> world;

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  if (!world) world = std::make_unique<PhysicsWorld>();
  return *world;
}

PhysicsWorld::PhysicsWorld() : solver_(ToBox2d(kGravity)) {
  meeting_.fill(kAllLayers);
  solver_.SetContactFilter(this);
  // A sleeping body would hang in the air when its floor is moved away.
  solver_.SetAllowSleeping(false);
}

void PhysicsWorld::Add(Collider& collider) {
  collider.serial_ = ++lastSerial_;
  colliders_.push_back(&collider);
  byLayer_[collider.Layer()].push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
  std::erase(byLayer_[collider.Layer()], &collider);
}

void PhysicsWorld::NoteLayerChanged(Collider& collider, int from) {
  if (std::erase(byLayer_[from], &collider) == 0) return;
  auto& list = byLayer_[collider.Layer()];
  const auto later = std::ranges::upper_bound(list, collider.serial_, {}, &Collider::serial_);
  list.insert(later, &collider);
}

std::vector<Collider*> PhysicsWorld::CollidersOn(LayerMask layers) const {
  std::vector<Collider*> found;
  for (auto left = layers.bits; left; left &= left - 1) {
    const auto& list = byLayer_[std::countr_zero(left)];
    found.insert(found.end(), list.begin(), list.end());
  }
  if (std::popcount(layers.bits) > 1) std::ranges::sort(found, {}, &Collider::serial_);
  return found;
}

void PhysicsWorld::NoteBodyDestroyed(Body& body) {
  while (b2Fixture* fixture = body.body_->GetFixtureList()) Solid::Owner(*fixture).solid_.reset();
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool doMeet) {
  if (meeting_[a].Has(b) == doMeet) return;
  meeting_[a].bits ^= LayerMask::Of(b).bits;
  if (a != b) meeting_[b].bits ^= LayerMask::Of(a).bits;
  for (Collider* collider : colliders_) {
    if (collider->Layer() == a) collider->solid_.reset();
  }
}

void PhysicsWorld::PlaceObjects(float fraction) {
  for (Body* body : bodies_) {
    body->FollowObject();
    body->PlaceObject(fraction);
  }
}

void PhysicsWorld::Step() {
  for (Body* body : bodies_) {
    body->FollowObject();
    body->RememberPlace();
    body->rotation_ += body->angularVelocity_ * kPhysicsStep;
  }
  for (Collider* collider : colliders_) UpdateSolid(*collider);
  solver_.Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  PlaceObjects(1);
  contacts_.Update(colliders_);
}

void PhysicsWorld::UpdateSolid(Collider& collider) {
  auto& solid = collider.solid_;
  if (collider.IsTrigger() || !collider.IsLive()) return solid.reset();
  const Figure figure = collider.WorldFigure();
  if (solid && solid->Follow(collider.GetBody(), figure)) return;
  solid.reset();
  if (!figure.IsEmpty()) solid = std::make_unique<Solid>(collider, figure);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return Solid::Owner(*a).MayTouch(Solid::Owner(*b));
}

void SetLayersMeet(int a, int b, bool doMeet) { PhysicsWorld::Get().SetLayersMeet(a, b, doMeet); }

void SetLayerMeetsOnly(int layer, LayerMask others) {
  for (int other = 0; other < kLayerCount; ++other) SetLayersMeet(layer, other, others.Has(other));
}

LayerMask LayersMeeting(int layer) { return PhysicsWorld::Get().LayersMeeting(layer); }

namespace physics {

void BeginStep() { PhysicsWorld::Get().PlaceObjects(1); }
void Step() { PhysicsWorld::Get().Step(); }
void Interpolate() { PhysicsWorld::Get().PlaceObjects(PhysicsStepFraction()); }
void Reset() { world.reset(); }

}  // namespace physics
}  // namespace mirt
