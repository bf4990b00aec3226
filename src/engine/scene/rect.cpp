/*
 * Derives a rectangle's size and its object's position from the parent's box, with Place as the
 * one path that changes the box and passes the change down to child rectangles.
 */
#include "engine/scene/rect.h"

#include "engine/scene/scene_object.h"

namespace mirt {

Placement Rect::GetPlacement() const {
  return {anchorMin_, anchorMax_, pivot_, AnchoredPosition(), extraSize_};
}

void Rect::Place(const Placement& placement) {
  const Box before = LocalBox();
  anchorMin_ = placement.anchorMin;
  anchorMax_ = placement.anchorMax;
  pivot_ = placement.pivot;
  extraSize_ = placement.size;

  const Box anchors = AnchorBox();
  // With anchors spanning a parent 800 wide, an extra width of -20 gives 780.
  size_ = anchors.Size() + extraSize_;
  anchorPoint_ = anchors.At(pivot_);
  SetAnchoredPosition(placement.position);

  // Child rectangles depend on this box alone, so a mere move stops here.
  if (LocalBox() == before) return;
  for (int i = 0; i < object_.ChildCount(); ++i) {
    if (Rect* child = object_.Child(i).FindRect()) child->Follow();
  }
}

Vec2 Rect::AnchoredPosition() const { return object_.LocalPosition() - anchorPoint_; }

void Rect::SetAnchoredPosition(Vec2 position) { object_.SetLocalPosition(anchorPoint_ + position); }

void Rect::SetSize(Vec2 size) {
  // A width of 100 between anchors 800 apart is stored as -700.
  Place({anchorMin_, anchorMax_, pivot_, AnchoredPosition(), size - AnchorBox().Size()});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  Place({min, max, pivot_, AnchoredPosition(), extraSize_});
}

void Rect::SetPivot(Vec2 pivot) { Place(GetPlacement().Pivoted(pivot.x, pivot.y)); }

Box Rect::WorldBox() const { return object_.ToWorld().Bounds(LocalBox()); }

Box Rect::AnchorBox() const {
  const Rect* parent = object_.Parent() ? object_.Parent()->FindRect() : nullptr;
  const Box box = parent ? parent->LocalBox() : Box{};
  return {box.At(anchorMin_), box.At(anchorMax_)};
}

}  // namespace mirt
