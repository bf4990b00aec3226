#pragma once

#include "core/state/behaviour_ids.h"
#include "engine/animation/rig.h"
#include "engine/scene/rect.h"

namespace mirt {

// The guide, as she floats in the main menu and the shop.
class Mermaid : public Component {
 public:
  // With `isWaitForLastAnimation` it neither restarts the same state nor cuts into one that is
  // played once. A time scale of 0 is the clip's own speed.
  void SetAnimation(E_AnimationState state, bool isLoop = true, float timeScale = 1,
                    bool isWaitForLastAnimation = false);

  Handle<Rig> rig;
  float blendDuration = 1;
  bool isCompleteAnimation = true;  // The last animation that was set loops.
  E_AnimationState stateAnimation = E_AnimationState::None;
};

// About 480 x 640, standing on the place.
Mermaid& BuildMermaid(SceneObject& parent, const Placement& place,
                      E_AnimationState state = E_AnimationState::Idle);

}  // namespace mirt
