#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/affine.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

// What stays the same when an object moves to another parent.
enum class Keep {
  Local,  // Its local position, or its rectangle's placement, and its rotation and scale.
  World,  // Where and how large it is in the world.
};

// A named node of the scene tree: a place, a rotation and a scale, and the components that give
// it a look and a behaviour. Its parent owns it; keep it in a `Handle`.
class SceneObject final : public Tracked {
 public:
  // A root. All other objects are made by `AddChild`.
  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from below the root down to this object, joined by '/'.
  std::string Path() const;

  // The tree. A later child is drawn over an earlier one.
  SceneObject& AddChild(std::string name);
  SceneObject& AddChild(std::string name, const Placement& placement);
  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject& parent, Keep keep = Keep::Local);
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_[index]; }
  // A copy of the list, so the tree may change while it is walked.
  std::vector<SceneObject*> Children() const;
  // A child by its name, or a deeper object by its path from here.
  SceneObject* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // An object is active when it and all its ancestors are switched on.
  void SetActive(bool isActive);
  bool IsActive() const { return isActive_; }
  bool IsActiveSelf() const { return isActiveSelf_; }

  // The object and all below it go at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return isDoomed_ || (parent_ && parent_->IsDoomed()); }

  // Components. The searches also find disabled ones and those of inactive objects.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), HooksOf<T>());
    return added;
  }
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // On this object or its nearest ancestor that has one.
  template <class T>
  T* GetAbove() const;
  // On this object and all below it, in the order of the tree.
  template <class T>
  std::vector<T*> GetAllBelow() const;
  template <class T>
  T* GetBelow() const;
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  // Whether a component of it hears the hook (`Component::Hears`).
  bool Hears(ContactHook hook) const { return (contactHooks_ & BitOf(hook)) != 0; }

  // In the parent's space. Angles are degrees, counter-clockwise.
  Vec2 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position);
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  float LocalDepth() const { return depth_; }
  void SetLocalDepth(float depth) { depth_ = depth; }

  // In the world: units, or screen pixels under an overlay canvas. The higher depth is in front.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float Depth() const { return parent_ ? parent_->Depth() + depth_ : depth_; }
  void SetDepth(float depth) { depth_ = parent_ ? depth - parent_->Depth() : depth; }
  const Affine& ToWorld() const {
    if (isWorldStale_) UpdateWorld();
    return toWorld_;
  }

  // The object's rectangle, which is made, empty, on first use.
  Rect& GetRect();
  Rect* FindRect() { return rect_ ? &*rect_ : nullptr; }
  const Rect* FindRect() const { return rect_ ? &*rect_ : nullptr; }

 private:
  friend class Lifecycle;

  void Attach(std::unique_ptr<Component> component, HookSet hooks);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkWorldStale();
  void UpdateWorld() const;

  template <class T>
  void CollectBelow(std::vector<T*>& found) const;

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float depth_ = 0;
  mutable Affine toWorld_;
  mutable bool isWorldStale_ = true;
  bool isActiveSelf_ = true;
  std::uint8_t contactHooks_ = 0;  // of all its components
  bool isActive_ = true;
  bool isDoomed_ = false;
  bool isEnding_ = false;
  std::optional<Rect> rect_;
};

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetAbove() const {
  T* match = Get<T>();
  return match || !parent_ ? match : parent_->GetAbove<T>();
}

template <class T>
T* SceneObject::GetBelow() const {
  T* match = Get<T>();
  for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetBelow<T>();
  return match;
}

template <class T>
std::vector<T*> SceneObject::GetAllBelow() const {
  std::vector<T*> found;
  CollectBelow(found);
  return found;
}

template <class T>
void SceneObject::CollectBelow(std::vector<T*>& found) const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const auto& child : children_) child->CollectBelow(found);
}

}  // namespace mirt
