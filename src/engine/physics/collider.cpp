/*
 * Gives an object a shape and answers questions about it from the object's present transform,
 * without asking the solver. GetBody remembers the body it found and the parents it passed on the
 * way, and IsBodyKnown checks that path before the answer is used again. `solid_` is dropped when
 * the layer or the ignored colliders change, and when the collider is switched off.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/solid.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace mirt {

Collider::Collider(const ColliderOptions& options) : options_(options) {}

Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
  solid_.reset();
  PhysicsWorld::Get().Remove(*this);
}

void Collider::SetLayer(int layer) {
  const int from = std::exchange(options_.layer, layer);
  if (from == layer) return;
  solid_.reset();
  PhysicsWorld::Get().NoteLayerChanged(*this, from);
}

Body* Collider::GetBody() const {
  if (IsBodyKnown()) return body_;
  isBodySearched_ = true;
  searchedParents_.clear();
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    body_ = object->Get<Body>();
    if (body_) break;
    // At the root this stores a null, so a search that found nothing is repeated once the root is
    // given a parent.
    searchedParents_.push_back(object->Parent());
  }
  hasFoundBody_ = body_ != nullptr;
  return body_;
}

// Unless its objects were moved, only a body made above it or the end of its own can change it.
bool Collider::IsBodyKnown() const {
  // A null handle after a successful search means that the body is gone. Having found none is an
  // answer that can be kept.
  if (!isBodySearched_ || (hasFoundBody_ && !body_)) return false;
  const SceneObject* object = &Object();
  for (const SceneObject* parent : searchedParents_) {
    // Compared before it is followed, so a remembered pointer to a destroyed object is never
    // dereferenced.
    if (object->Parent() != parent) return false;
    object = parent;
  }
  return true;
}

void Collider::Ignore(Collider& other) {
  if (Ignores(other)) return;
  std::erase_if(ignored_, [](const auto& collider) { return !collider; });
  ignored_.emplace_back(other);
  solid_.reset();
  // Makes the ignoring mutual. The call that comes back from the other ends at the first check, as
  // this side is already listed.
  other.Ignore(*this);
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::find(ignored_, &other, &Handle<Collider>::Get) != ignored_.end();
}

bool Collider::MayTouch(const Collider& other) const {
  if (!LayersMeeting(Layer()).Has(other.Layer()) || Ignores(other)) return false;
  const Body* body = GetBody();
  // Two static colliders both have a null body, and without the first test they would pass for
  // parts of one body.
  return !body || body != other.GetBody();
}

Figure Collider::WorldFigure() const {
  const Affine& place = Object().ToWorld();
  const Vec2 centre = place.Point(Offset());
  // A circle stays a circle under uneven scale and takes the longer axis: a radius of 0.5 scaled
  // by 2 and 3 becomes 1.5.
  if (Radius() > 0) return {centre, Radius() * std::max(Length(place.xAxis), Length(place.yAxis))};
  return {centre, 0, place.xAxis * (Size().x / 2), place.yAxis * (Size().y / 2)};
}

bool Collider::Contains(Vec2 point, float scale) const {
  const auto [centre, radius, halfX, halfY] = WorldFigure();
  return Figure{centre, radius * scale, halfX * scale, halfY * scale}.Contains(point) && IsLive();
}

bool Collider::IsTouching(const Collider& other) const {
  // Solids at rest keep a small gap, which still counts as touching. With a trigger the shapes
  // themselves must meet.
  const float margin = IsTrigger() || other.IsTrigger() ? 0 : kSolidGap;
  return IsLive() && other.IsLive() && WorldFigure().Overlaps(other.WorldFigure(), margin);
}

bool Collider::IsLive() const {
  if (!IsRunning()) return false;
  const Body* body = GetBody();
  return !body || body->IsRunning();
}

}  // namespace mirt
