#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt {

class Body;
class Entity;

struct ProjectileLook {
  Sprite body;
  EffectName wake;
  EffectName impact;
  float bodyAngle = 0;  // at which the picture points
  Vec2 wakeOffset;      // with the projectile flying to the right
};

// Anything that flies through the tank until it hits. Its object points where it is going.
class Projectile : public Component {
 public:
  // Gives it its picture, its wake and its trigger, and sends it off.
  void Launch(const ProjectileLook& look, int layer, float radius, float angle, float speed);

 protected:
  // One step of a chase. `rotateSpeed` is in degrees a second, with the target at its side.
  void SteerTowards(const Entity& target, float speed, float rotateSpeed);
  // Bursts, and leaves its wake to fade.
  void CollideNow();
  // The same without the burst.
  void Vanish();
  // What is left of its last frame may still bring contacts.
  bool IsSpent() const;
  Vec2 Position() const;

 private:
  Handle<Body> body_;
  Handle<SceneObject> wake_;
  EffectName impact_;
};

// A new object of the tank for a projectile.
SceneObject& PlaceProjectile(std::string name, Vec2 position);

}  // namespace mirt
