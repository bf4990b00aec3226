#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/figure.h"
#include "engine/scene/component.h"

namespace mirt {

class Body;
class Solid;

// A circle when it has a radius, otherwise a box. Lengths are units of the object's own space.
struct ColliderOptions {
  float radius = 0;
  Vec2 size;
  Vec2 offset;
  bool isTrigger = false;
  int layer = 0;
  std::string_view tag;  // A literal.
  float friction = 0.3f;
};

// A shape that follows its object's place, rotation, scale and mirroring. It belongs to the nearest
// body on or above the object; without one it is static, and only its object moves it. A solid
// stops dynamic bodies; a trigger only reports, whatever the other collider is. The colliders of
// one body never touch each other. See `Component` for the hooks: an exit also comes when the other
// collider is switched off, but not when it is destroyed.
//
//   mouth.Add<Collider>(ColliderOptions{.radius = 0.9f, .isTrigger = true, .tag = "Mouth"});
class Collider : public Component {
 public:
  explicit Collider(const ColliderOptions& options);
  ~Collider() override;

  float Radius() const { return options_.radius; }
  Vec2 Size() const { return options_.size; }
  void SetSize(Vec2 size) { options_.size = size; }
  Vec2 Offset() const { return options_.offset; }
  void SetOffset(Vec2 offset) { options_.offset = offset; }
  bool IsTrigger() const { return options_.isTrigger; }
  void SetTrigger(bool isTrigger) { options_.isTrigger = isTrigger; }
  int Layer() const { return options_.layer; }
  void SetLayer(int layer);
  std::string_view Tag() const { return options_.tag; }

  // None for a static collider.
  Body* GetBody() const;
  // These two never touch from now on.
  void Ignore(Collider& other);
  // Whether layers, ignored pairs and bodies let the two touch.
  bool MayTouch(const Collider& other) const;

  // All of these go by where the objects are now. While it is off, a collider contains and touches
  // nothing.
  Figure WorldFigure() const;
  Box Bounds() const { return WorldFigure().Bounds(); }
  // With the shape enlarged by `scale` around its centre.
  bool Contains(Vec2 point, float scale = 1) const;
  // By shape alone, whatever the layers.
  bool IsTouching(const Collider& other) const;
  // Running, and not on a disabled body.
  bool IsLive() const;

 private:
  friend class Body;
  friend class ContactList;
  friend class PhysicsWorld;
  friend class Solid;

  void OnEnable() override;
  void OnDisable() override;
  bool IsBodyKnown() const;
  // A body has come between it and the one it knew.
  void ForgetBody() { isBodySearched_ = false; }
  bool Ignores(const Collider& other) const;

  ColliderOptions options_;
  std::vector<Handle<Collider>> ignored_;
  std::unique_ptr<Solid> solid_;
  std::uint32_t serial_ =
      0;  // New at each enabling, so that a pooled object's contacts begin anew.

  // The last search for the body, and what it depended on.
  mutable Handle<Body> body_;
  mutable std::vector<const SceneObject*> searchedParents_;
  mutable bool isBodySearched_ = false;
  mutable bool hasFoundBody_ = false;
};

}  // namespace mirt
