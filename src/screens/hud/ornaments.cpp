/*
 * Small decorations and motions shared by the tank's screens. The Add functions hang new objects
 * under a parent and return what the caller may want to change or animate, while Bob and PopIn
 * start a tween on an object that already exists.
 */
#include "screens/hud/ornaments.h"

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "kit/kit.h"

namespace mirt {
// An object that already has a group keeps it, so this can be called again just to set another
// opacity.
ui::Group& Faded(SceneObject& object, float alpha) {
  auto& group = object.GetOrAdd<ui::Group>();
  group.alpha = alpha;
  return group;
}

// The blocker sits on the parent and not on the dim, so it does not depend on the fade. The group
// starts at 0, and the caller brings it up.
ui::Group& AddDim(SceneObject& parent) {
  parent.Add<ui::Blocker>();
  SceneObject& dim = parent.AddChild("Dim", ui::Fill());
  dim.Add<ui::Image>(kit::kDeepSea);
  return Faded(dim, 0);
}

SceneObject& AddRays(SceneObject& parent, const Placement& place, Color color, float secondsATurn) {
  ui::Image& rays = kit::Picture(parent, "Rays", place, "hud/Rays"_sprite);
  rays.color = color;
  tween::Rotate(rays.Object(), -360, secondsATurn).Loop().InRealTime();
  return rays.Object();
}

void AddReefs(SceneObject& panel) {
  kit::Picture(panel, "Reef", ui::BottomLeft(56, 102), "hud/Reef"_sprite);
  kit::Picture(panel, "Reef", ui::BottomRight(-56, 102), "hud/Reef"_sprite)
      .Object()
      .SetScale({-1, 1});
}

Particles& AddEffect(SceneObject& parent, const Placement& place, EffectName effect) {
  return parent.AddChild("Effect", place).Add<Particles>(effect);
}

SceneObject& AddBurst(SceneObject& parent, EffectName effect) {
  SceneObject& burst = parent.AddChild("Burst", ui::Centre());
  burst.Add<Particles>(effect, ParticlesOptions{.destroysObject = true});
  // The effect destroys this object when it is done, so the reference must not be kept beyond
  // that.
  return burst;
}

void Bob(SceneObject& object, Vec2 offset, float seconds) {
  // The swing starts from where the object is now, so place it before calling this.
  tween::MoveAnchored(object, object.GetRect().AnchoredPosition() + offset, seconds)
      .Curve(Ease::InOutSine)
      .PingPong();
}

void PopIn(SceneObject& object, float seconds) {
  object.SetActive(true);
  object.SetScale(0);
  tween::Scale(object, 1, seconds).Curve(Ease::OutBack);
}

}  // namespace mirt
