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
// How near a moving solid must come to a still one that it meets before Box2D is told of it, and
// how far it must then go again: beyond one step's travel, which is added.
constexpr float kSolidReach = 0.5f;
constexpr float kSolidRelease = 1;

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
  UpdateSolids();
  solver_.Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  PlaceObjects(1);
  contacts_.Update(colliders_);
}

// A moving solid that meets only still ones is given to Box2D only near them. Box2D would otherwise
// pair it with every other moving solid close by at each step, only to be told that they do not
// meet: in a crowded tank, every fish with every fish.
void PhysicsWorld::UpdateSolids() {
  fixed_.clear();
  LayerMask movingLayers;
  for (const Collider* collider : colliders_) {
    if (collider->IsTrigger() || !collider->IsLive()) continue;
    if (collider->GetBody()) {
      movingLayers.bits |= LayerMask::Of(collider->Layer()).bits;
    } else {
      fixed_.push_back({collider->WorldFigure().Bounds(), collider->Layer()});
    }
  }
  for (Collider* collider : colliders_) UpdateSolid(*collider, movingLayers);
}

void PhysicsWorld::UpdateSolid(Collider& collider, LayerMask movingLayers) {
  auto& solid = collider.solid_;
  if (collider.IsTrigger() || !collider.IsLive()) return solid.reset();
  const Figure figure = collider.WorldFigure();
  const Body* body = collider.GetBody();
  if (body && (meeting_[collider.Layer()].bits & movingLayers.bits) == 0 &&
      !IsNearFixed(collider, *body, figure)) {
    return solid.reset();
  }
  if (solid && solid->Follow(body, figure)) return;
  solid.reset();
  if (!figure.IsEmpty()) solid = std::make_unique<Solid>(collider, figure);
}

bool PhysicsWorld::IsNearFixed(const Collider& collider, const Body& body,
                               const Figure& figure) const {
  const float reach =
      (collider.solid_ ? kSolidRelease : kSolidReach) + 2 * Length(body.Velocity()) * kPhysicsStep;
  const Box bounds = figure.Bounds();
  const Box around{bounds.min - reach, bounds.max + reach};
  const LayerMask meets = meeting_[collider.Layer()];
  return std::ranges::any_of(fixed_, [&](const Fixed& other) {
    return meets.Has(other.layer) && around.Overlaps(other.bounds);
  });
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
