/*
 * Turns the blows of a fight into camera shakes, small zooms and particle effects. The camera
 * calls differ only in their strength and length, and the effects build on `ShowVfx`, which places
 * and later removes them.
 */
#include "tank/effects/impact.h"

#include "core/fx/camera_fx.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "core/state/gb.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kLurchUnits = 0.5f;
constexpr float kLurchSeconds = 0.2f;
constexpr float kTrembleUnits = 0.1f;
constexpr float kTrembleSeconds = 0.15f;
constexpr float kBehindCreatures = 5;
constexpr float kSmallBlastScale = 0.65f;

}  // namespace

void Rattle() { UtilsMirt::CameraShake(static_cast<int>(Blow::Small)); }

void Lurch() { UtilsMirt::CameraZoom(nullptr, true, kLurchUnits, kLurchSeconds); }

void Jolt(Blow blow) {
  UtilsMirt::CameraShake(static_cast<int>(blow));
  Lurch();
}

void Tremble() {
  Rattle();
  UtilsMirt::CameraZoom(nullptr, true, kTrembleUnits, kTrembleSeconds);
}

SceneObject& ShowVfxBehind(EffectName effect, Vec2 position, float scale, float seconds) {
  // `ShowVfx` puts the effect on the layer above the creatures, so both the layer and the depth
  // are changed afterwards.
  SceneObject& object = ShowVfx(effect, position, {scale, scale}, seconds);
  object.Get<Particles>()->sorting = {SortingLayer::Default};
  object.SetDepth(kBehindCreatures);
  return object;
}

void StopVfxAfter(SceneObject& effect, float seconds) {
  // The effect must carry `Particles` on its own object, as those from `ShowVfx` and `AttachVfx`
  // do.
  Particles& particles = *effect.Get<Particles>();
  tween::After(particles, seconds, [&particles] { UtilsMirt::StopVfx(&particles.Object()); });
}

void ShowVfxExplosionTextBig(Vec2 position, bool isBig) {
  // The parity of the counter chooses: 6 gives the first blast, 7 the second. The counter is only
  // read here.
  const EffectName blast = GB.counter % 2 == 0 ? ManagerResource::vfxExplosionTextBig1
                                               : ManagerResource::vfxExplosionTextBig2;
  ShowVfx(blast, position, Vec2(isBig ? 1 : kSmallBlastScale));
}

}  // namespace mirt
