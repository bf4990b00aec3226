/*
 * Creates particle effects in the tank in three ways. `ShowVfx` makes a new object and destroys it
 * after a delay, `AttachVfx` makes one below a parent with no timer of its own, and the functions
 * in `UtilsMirt` take theirs from pools through `ShowFromPool`.
 */
#include "tank/effects/vfx.h"

#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/pools.h"
#include "tank/entities/roster.h"

namespace mirt {
namespace {

SceneObject& BuildEffect(SceneObject& parent, EffectName effect) {
  SceneObject& object = parent.AddChild("Vfx");
  object.Add<Particles>(effect, ParticlesOptions{.sorting = {SortingLayer::Effects}});
  return object;
}

Particles& ShowFromPool(const std::string& poolName, EffectName effect, Vec2 position,
                        float scale) {
  // The effect is fixed when a pooled object is built, so a pool name must stand for one effect
  // only.
  ObjectPool& pool = TankPool(
      poolName, [effect](SceneObject& parent) -> auto& { return BuildEffect(parent, effect); });
  return *UtilsMirt::ShowObjectFromPool(pool, position, scale, kVfxSeconds).Get<Particles>();
}

}  // namespace

SceneObject& ShowVfx(EffectName effect, Vec2 position, Vec2 scale, float seconds) {
  SceneObject& object = BuildEffect(TankRoot(), effect);
  object.SetScale(scale);
  object.SetPosition(position);
  Particles& particles = *object.Get<Particles>();
  tween::After(particles, seconds, [&particles] { particles.Object().Destroy(); });
  return object;
}

SceneObject& AttachVfx(EffectName effect, SceneObject& parent, Vec2 offset, float scale) {
  SceneObject& object = BuildEffect(parent, effect);
  object.SetScale(scale);
  // The offset is in the parent's own space, whereas `ShowVfx` takes a position in the tank.
  object.SetLocalPosition(offset);
  return object;
}

namespace UtilsMirt {

void ShowVfxBubbleBlastTouch(Vec2 position, float scale, bool isFlash) {
  // Set on each showing, since a reused object would otherwise keep the flash setting of its last
  // use.
  ShowFromPool("Pool_VfxBubbleBlastTouch", ManagerResource::vfxBubbleBlastTouch, position, scale)
      .SetEmitterEnabled("flash", isFlash);
}

void ShowVfxExplosionBlood(Vec2 position, float scale) {
  ShowFromPool("Pool_VfxExplosionBlood", ManagerResource::vfxExplosionBlood, position, scale);
}

void ShowVfxGrowUpOnObject(SceneObject& parent, float scale) {
  // Keeping the world placement preserves the position and scale just given, whatever the scale of
  // the new parent.
  ShowFromPool("Pool_VfxGrowUp", ManagerResource::vfxGrowUpGreen, parent.Position(), scale)
      .Object()
      .SetParent(parent, Keep::World);
}

}  // namespace UtilsMirt
}  // namespace mirt
