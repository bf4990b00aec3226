#include "tank/effects/vfx.h"

#include "core/resources/effects.h"
#include "core/state/cs_tank.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/pools.h"
#include "tank/entities/roster.h"

namespace mirt {
namespace {

constexpr float kJustInFront = 0.5f;

SceneObject& BuildEffect(SceneObject& parent, EffectName effect) {
  SceneObject& object = parent.AddChild("Vfx");
  object.Add<Particles>(effect);
  return object;
}

Routine ReturnWhenOver(Handle<ObjectPool> pool, Handle<Particles> particles) {
  co_await NextFrame();
  co_await While([particles] { return particles && particles->IsAlive(); });
  if (particles) pool->Return(particles->Object());
}

Particles& ShowFromPool(const std::string& poolName, EffectName effect, Vec2 position, float scale) {
  ObjectPool& pool = TankPool(
      poolName, [effect](SceneObject& parent) -> auto& { return BuildEffect(parent, effect); });
  SceneObject& object = pool.Take();
  object.SetScale(scale);
  object.SetPosition(position);
  object.SetDepth(CS::Z_ORDER_VFX);
  Particles& particles = *object.Get<Particles>();
  pool.StartRoutine(ReturnWhenOver(pool, particles));
  return particles;
}

}  // namespace

SceneObject& ShowVfx(EffectName effect, Vec2 position, Vec2 scale, float seconds) {
  SceneObject& object = BuildEffect(TankRoot(), effect);
  object.SetScale(scale);
  object.SetPosition(position);
  object.SetDepth(CS::Z_ORDER_VFX);
  tween::After(*object.Get<Particles>(), seconds, [&object] { object.Destroy(); });
  return object;
}

SceneObject& AttachVfx(EffectName effect, SceneObject& parent, Vec2 offset, float scale) {
  SceneObject& object = BuildEffect(parent, effect);
  object.SetScale(scale);
  object.SetLocalPosition(offset);
  object.SetLocalDepth(kJustInFront);
  return object;
}

namespace UtilsMirt {

void ShowVfxBubbleBlastTouch(Vec2 position, float scale, bool isFlash) {
  ShowFromPool("Pool_VfxBubbleBlastTouch", ManagerResource::vfxBubbleBlastTouch, position, scale)
      .SetEmitterEnabled("flash", isFlash);
}

void ShowVfxExplosionBlood(Vec2 position, float scale) {
  ShowFromPool("Pool_VfxExplosionBlood", ManagerResource::vfxExplosionBlood, position, scale);
}

void ShowVfxGrowUpOnObject(SceneObject& parent, float scale) {
  ShowFromPool("Pool_VfxGrowUp", ManagerResource::vfxGrowUpGreen, parent.Position(), scale)
      .Object()
      .SetParent(parent, Keep::World);
}

}  // namespace UtilsMirt
}  // namespace mirt
