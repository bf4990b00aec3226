/*
 * Lends out pooled scene objects for a limited time, and starts and stops particle effects.
 * StartVfx and StopVfx both choose their particles through ParticlesOf, so with the same arguments
 * they act on the same set, and a null effect gives them an empty one.
 */
#include "core/fx/vfx.h"

#include "core/utils/delay.h"
#include "engine/animation/particles.h"
#include "engine/scene/scene.h"

namespace mirt::UtilsMirt {
namespace {

std::vector<Particles*> ParticlesOf(SceneObject* effect, bool hasChildren) {
  if (!effect) return {};
  std::vector<Particles*> found = effect->GetAllBelow<Particles>();
  if (!hasChildren)
    std::erase_if(found, [&](Particles* each) { return &each->Object() != effect; });
  return found;
}

}  // namespace

ObjectPool& CreateObjectPool(std::string name, ObjectPool::Build build) {
  return SceneRoot().AddChild(std::move(name)).Add<ObjectPool>(std::move(build));
}

SceneObject& ShowObjectFromPool(ObjectPool& pool, Vec2 position, float scale, float seconds) {
  SceneObject& copy = pool.Take();
  copy.SetScale(scale);
  // Scale and position are set on each showing, since a copy that was used before may still carry
  // the last ones.
  copy.SetPosition(position);
  // The pool keeps the time, so that the copy returns even if whoever showed it has died.
  DoDelay(pool, seconds, [&pool, shown = Handle<SceneObject>(copy)] {
    if (shown) pool.Return(*shown);
  });
  return copy;
}

void StartVfx(SceneObject* effect, bool hasChildren) {
  for (Particles* particles : ParticlesOf(effect, hasChildren)) {
    // Particles that are already playing are left to run on.
    if (!particles->IsPlaying()) particles->Play();
  }
}

void StopVfx(SceneObject* effect, bool hasChildren) {
  for (Particles* particles : ParticlesOf(effect, hasChildren)) particles->Stop();
}

}  // namespace mirt::UtilsMirt
