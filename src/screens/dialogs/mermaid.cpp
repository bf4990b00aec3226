/*
 * Plays the guide's clips on her rig and remembers the last state, which later calls check before
 * they cut in.
 */
#include "screens/dialogs/mermaid.h"

#include "core/state/cs_animation.h"
#include "engine/scene/scene_object.h"

namespace mirt {

void Mermaid::SetAnimation(E_AnimationState state, bool isLoop, float timeScale,
                           bool isWaitForLastAnimation) {
  if (isWaitForLastAnimation && (state == stateAnimation || !isCompleteAnimation)) return;
  // A loop counts as complete at once, so a later waiting call may replace it.
  isCompleteAnimation = isLoop;
  stateAnimation = state;
  rig->blendSeconds = blendDuration;
  rig->Play(CS::FISH_STATE_ANIM.At(state), isLoop, timeScale == 0 ? 1 : timeScale);
}

Mermaid& BuildMermaid(SceneObject& parent, const Placement& place, E_AnimationState state) {
  SceneObject& root = parent.AddChild("Mermaid", place);
  auto& mermaid = root.Add<Mermaid>();
  mermaid.rig = root.Add<Rig>("mascot/Zora"_rig, CS::FISH_STATE_ANIM.At(state));
  mermaid.rig->clock = Clock::Real;  // The shop opens over a paused tank too.
  // The rig starts in this clip without SetAnimation, so the state is noted here; otherwise a
  // waiting call for the same state would restart it.
  mermaid.stateAnimation = state;
  return mermaid;
}

}  // namespace mirt
