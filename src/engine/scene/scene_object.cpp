/*
 * Runs a tree whose parents own their children, and keeps each object's active state and world
 * transform in step with its ancestors. Active state is pushed down at once: SpreadActive sets the
 * flags, then RefreshActive lets Lifecycle run the hooks. World transforms are only marked stale
 * downwards and worked out again when ToWorld next asks. Destroy leaves the object in the tree and
 * hands it to Lifecycle, which frees it later.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace mirt {

std::string SceneObject::Path() const {
  // The root's name is left out except for the root itself: Button below Menu below Scene gives
  // "Menu/Button".
  return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_;
}

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
  child.parent_ = this;
  child.isActive_ = isActive_;
  return child;
}

SceneObject& SceneObject::AddChild(std::string name, const Placement& placement) {
  SceneObject& child = AddChild(std::move(name));
  child.rect_.emplace(child).Place(placement);
  return child;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  if (parent.IsWithin(*this)) Panic("\"" + Path() + "\" cannot be put below itself");
  // Both must be read while the old parent still counts.
  const Affine world = ToWorld();
  const float depth = Depth();

  auto self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  MarkWorldStale();
  if (rect_) rect_->Follow();

  const auto fromWorld = parent.ToWorld().Inverse();
  // A parent scaled to zero has no inverse; the local values then stay as they are.
  if (keep == Keep::World && fromWorld) {
    const Affine local = *fromWorld * world;
    // A mirror goes into the x scale: axes (-2, 0) and (0, 3) give rotation 0 and scale (-2, 3).
    const float facing = local.IsMirrored() ? -1 : 1;
    SetLocalPosition(local.origin);
    SetRotation(AngleOf(local.xAxis * facing));
    SetScale({Length(local.xAxis) * facing, Length(local.yAxis)});
    SetDepth(depth);
  }
  RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->isDoomed_ || child->name_ != path.substr(0, slash)) continue;
    // The first child of that name decides; a later namesake is not tried when the rest of the
    // path fails.
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = parent_->children_;
  // The count is without this object: of 3 siblings 2 are left, so index 2 puts it last.
  siblings.insert(siblings.begin() + Clamp(index, 0, parent_->ChildCount()), std::move(self));
}

// Leaves parent_ as it was, which SetSiblingIndex relies on. The caller must keep the result, or
// the object and its subtree are freed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*slot);
  parent_->children_.erase(slot);
  return self;
}

void SceneObject::SetActive(bool isActive) {
  isActiveSelf_ = isActive;
  RefreshActive();
}

// The whole subtree changes before any hook runs, so that no hook sees it half switched.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) Lifecycle::Refresh(*component);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  const bool isActive = isActiveSelf_ && !isEnding_ && (!parent_ || parent_->isActive_);
  // No change here means none below, so the walk skips this subtree.
  if (isActive == isActive_) return;
  isActive_ = isActive;
  for (const auto& component : components_) {
    if (!isActive) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

void SceneObject::Destroy() {
  if (!std::exchange(isDoomed_, true)) Lifecycle::Doom(*this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void SceneObject::Attach(std::unique_ptr<Component> component, HookSet hooks) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  attached.hooks_ = hooks;
  contactHooks_ |= hooks.contacts;
  attached.OnAttach();
  Lifecycle::Refresh(attached);
}

void SceneObject::SetLocalPosition(Vec2 position) {
  position_ = position;
  MarkWorldStale();
}

void SceneObject::SetRotation(float degrees) {
  rotation_ = degrees;
  MarkWorldStale();
}

void SceneObject::SetScale(Vec2 scale) {
  scale_ = scale;
  MarkWorldStale();
}

void SceneObject::SetPosition(Vec2 position) {
  const auto fromWorld = parent_ ? parent_->ToWorld().Inverse() : Affine{};
  if (fromWorld) SetLocalPosition(fromWorld->Point(position));
}

// Below a stale object all are stale, so marking can stop at the first one.
void SceneObject::MarkWorldStale() {
  if (std::exchange(isWorldStale_, true)) return;
  for (const auto& child : children_) child->MarkWorldStale();
}

void SceneObject::UpdateWorld() const {
  const Affine local = Affine::From(position_, rotation_, scale_);
  // The parent's ToWorld brings the ancestors up to date first, so no fresh object lies below a
  // stale one.
  toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  isWorldStale_ = false;
}

Rect& SceneObject::GetRect() {
  // Follow takes size and anchor point from the parent now; otherwise they would wait for its next
  // change.
  if (!rect_) rect_.emplace(*this).Follow();
  return *rect_;
}

}  // namespace mirt
