/*
 * Slides an object between two places with tweens, and keeps it inactive once it is away. Show and
 * Hide share one tween and start from wherever the object is.
 */
#include "screens/menu/sliding_part.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"

namespace mirt {

SlidingPart::SlidingPart(SceneObject& object, Vec2 exit, float seconds)
    : object_(object),
      home_(object.GetRect().AnchoredPosition()),
      away_(home_ + exit),
      seconds_(seconds) {}

void SlidingPart::Show() {
  // Left running, an earlier Hide would still switch the object off at its end.
  move_.Cancel();
  object_->SetActive(true);
  SetInteractable(true);
  move_ = tween::MoveAnchored(*object_, home_, seconds_).Curve(Ease::OutBack);
}

void SlidingPart::Hide() {
  move_.Cancel();
  SetInteractable(false);
  // The callback holds its own copy of the handle, not this SlidingPart.
  move_ = tween::MoveAnchored(*object_, away_, seconds_)
              .Curve(Ease::InBack)
              .Then(*object_, [object = object_] { object->SetActive(false); });
}

void SlidingPart::HideAtOnce() {
  move_.Cancel();
  object_->GetRect().SetAnchoredPosition(away_);
  object_->SetActive(false);
}

void SlidingPart::SetInteractable(bool isInteractable) {
  object_->GetOrAdd<ui::Group>().isInteractable = isInteractable;
}

}  // namespace mirt
