/*
 * Runs one effect from start to end as a single routine: the parts grow in, the timer runs, the
 * parts burst, and the particles stop, fade and go with their object.
 */
#include "core/fx/particle_fadout.h"

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kBurstScale = 10;

}  // namespace

Routine ParticleFadout::Live() {
  const Handle<Particles> particles = Object().Get<Particles>();
  GrowIn(go1ScaleDown);
  GrowIn(go2ScaleDown);
  co_await Seconds(timer);
  Burst(go1ScaleDown);
  Burst(go2ScaleDown);
  co_await Seconds(fadeDuration / 3);
  particles->Stop();
  // Particles already out get their full life after the stop, before the fade begins.
  co_await Seconds(particles->LongestLifetime());
  tween::Fade(*particles, 0, fadeDuration);
  co_await Seconds(fadeDuration);
  Object().Destroy();
}

void ParticleFadout::GrowIn(SceneObject* part) const {
  if (!part) return;
  part->SetScale(0);
  tween::Scale(*part, 1, timerAppear).Curve(typeTween);
}

void ParticleFadout::Burst(SceneObject* part) const {
  if (!part) return;
  // Each part destroys itself at the end of its burst, ahead of the object, which still waits for
  // the particles.
  tween::Scale(*part, kBurstScale, fadeDuration)
      .Curve(typeTween)
      .Then(*part, &SceneObject::Destroy);
}

}  // namespace mirt
