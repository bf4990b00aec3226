#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace mirt {

enum class BodyKind {
  Dynamic,    // Moved by gravity, forces and solids.
  Kinematic,  // Moved by its velocity alone.
};

struct BodyOptions {
  BodyKind kind = BodyKind::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
};

// Moves its object, with the colliders on and below it. Contacts never turn it and it never
// bounces. Between physics steps the object trails a little behind, for smooth drawing.
// A disabled body is not simulated and its colliders touch nothing; it keeps its velocity.
//
//   fish.Add<Body>(BodyOptions{.gravityScale = 0, .drag = 0.5f});
class Body : public Component {
 public:
  explicit Body(const BodyOptions& options = {}) : options_(options) {}
  ~Body() override;

  BodyKind Kind() const { return options_.kind; }
  float Mass() const { return options_.mass; }
  void SetMass(float mass);
  float GravityScale() const { return options_.gravityScale; }
  void SetGravityScale(float scale);
  float Drag() const { return options_.drag; }
  void SetDrag(float drag);

  // Where it truly is, in the world.
  Vec2 Position() const;
  // Takes it there at once, with its velocity. So does setting the object's position.
  void SetPosition(Vec2 position);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second, counter-clockwise.
  void SetAngularVelocity(float degrees) { angularVelocity_ = degrees; }

  // Acts during the next step only.
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);

  // The component that stands for the body's object, which contacts find at once: they come by
  // the thousand, and a search among the object's components costs more than the rest of one.
  void SetOwner(Component& owner) { owner_ = owner; }
  Component* Owner() const { return owner_; }

 private:
  friend class PhysicsWorld;
  friend class Solid;

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  // Adopts a position or rotation that the game gave the object.
  void FollowObject();
  void RememberPlace();
  // Puts the object at this fraction of the way through the last step.
  void PlaceObject(float fraction);

  BodyOptions options_;
  b2Body* body_ = nullptr;
  Handle<Component> owner_;
  Vec2 previousPosition_;
  Vec2 shownPosition_;
  float angularVelocity_ = 0;
  float rotation_ = 0;
  float previousRotation_ = 0;
  float shownRotation_ = 0;
};

}  // namespace mirt
