#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/contact_list.h"
#include "engine/physics/layers.h"

namespace mirt {

class Body;

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// What the physics components share; only they include this. Box2D moves the bodies and keeps the
// solids apart. It never sees a trigger and never calls the game: `ContactList` reports all
// contacts once the step is over, when a hook may do anything.
class PhysicsWorld final : private b2ContactFilter {
 public:
  static PhysicsWorld& Get();

  PhysicsWorld();

  b2World& Solver() { return solver_; }

  void Add(Body& body) { bodies_.push_back(&body); }
  void Remove(Body& body) { std::erase(bodies_, &body); }
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // A running collider moves to another layer.
  void NoteLayerChanged(Collider& collider, int from);
  // The running ones, in the order of their enabling.
  std::span<Collider* const> Colliders() const { return colliders_; }
  // The same, of these layers alone: a query for the walls need not look at every fish.
  std::vector<Collider*> CollidersOn(LayerMask layers) const;

  // Its colliders' solids go with it.
  void NoteBodyDestroyed(Body& body);

  LayerMask LayersMeeting(int layer) const { return meeting_[layer]; }
  void SetLayersMeet(int a, int b, bool doMeet);

  void PlaceObjects(float fraction);
  void Step();

 private:
  // A solid without a body: a wall, the floor.
  struct Fixed {
    Box bounds;
    int layer;
  };

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void UpdateSolids();
  void UpdateSolid(Collider& collider, LayerMask movingLayers);
  bool IsNearFixed(const Collider& collider, const Body& body, const Figure& figure) const;

  b2World solver_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::array<std::vector<Collider*>, kLayerCount> byLayer_;
  ContactList contacts_;
  std::array<LayerMask, kLayerCount> meeting_;
  std::vector<Fixed> fixed_;
  std::uint32_t lastSerial_ = 0;
};

}  // namespace mirt
