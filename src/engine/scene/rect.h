#pragma once

#include "engine/base/math.h"

namespace mirt {

class SceneObject;

// Where a rectangle lies in its parent's. Anchors and pivot are fractions, (0, 0) at the bottom
// left; the rest is canvas pixels, y up. engine/ui/place.h names the usual ones.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;  // Of the pivot, from the same point of the anchors' box.
  Vec2 size;      // Beyond the anchors' box, which is empty when the anchors meet.

  constexpr Placement Sized(float width, float height) const {
    return {anchorMin, anchorMax, pivot, position, {width, height}};
  }
  constexpr Placement Pivoted(float x, float y) const {
    return {anchorMin, anchorMax, {x, y}, position, size};
  }
};

// The rectangle of an object of the user interface. The object's position is its pivot. It is
// always up to date, also while the object is inactive.
class Rect {
 public:
  explicit Rect(SceneObject& object) : object_(object) {}

  Placement GetPlacement() const;
  void Place(const Placement& placement);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  // Both keep the anchored position, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  // In the object's own space.
  Box LocalBox() const { return {-size_ * pivot_, size_ * (Vec2{1, 1} - pivot_)}; }
  Box WorldBox() const;

 private:
  friend class SceneObject;

  Box AnchorBox() const;
  // After the parent's rectangle changed, or the parent itself.
  void Follow() { Place(GetPlacement()); }

  SceneObject& object_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 extraSize_;
  Vec2 size_;
  Vec2 anchorPoint_;  // In the parent's space: the anchored position counts from here.
};

}  // namespace mirt
