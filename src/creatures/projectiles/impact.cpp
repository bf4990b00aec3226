/*
 * Turns blows into camera movement and sets effects among or behind the creatures; the kicks
 * differ in the type of shake and in how far and how long the camera zooms.
 */
#include "creatures/projectiles/impact.h"

#include "core/fx/camera_fx.h"
#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "core/state/gb.h"
#include "engine/animation/particles.h"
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

void Lurch() { UtilsMirt::CameraZoom(nullptr, true, kLurchUnits, kLurchSeconds); }

void Jolt(int shake) {
  UtilsMirt::CameraShake(shake);
  Lurch();
}

void Tremble() {
  UtilsMirt::CameraShake(CS::CAMERA_SHAKE_TYPE__EXPLOSION_SMALL);
  // Zooms by 0.1 in 0.15 seconds, where Lurch takes 0.5 in 0.2, so it does not go through Lurch.
  UtilsMirt::CameraZoom(nullptr, true, kTrembleUnits, kTrembleSeconds);
}

SceneObject& ShowVfxBehind(EffectName effect, Vec2 position, float scale, float seconds) {
  SceneObject& object = ShowVfx(effect, position, {scale, scale}, seconds);
  // Sorting and depth are both changed once ShowVfx has made the effect, and the caller gets the
  // object in that state.
  object.Get<Particles>()->sorting = {SortingLayer::Default};
  object.SetDepth(kBehindCreatures);
  return object;
}

void ShowVfxExplosionTextBig(Vec2 position, bool isBig) {
  // The parity of GB.counter picks the picture, and nothing here advances that counter, so two
  // blasts at the same count look alike.
  const EffectName blast = GB.counter % 2 == 0 ? ManagerResource::vfxExplosionTextBig1
                                               : ManagerResource::vfxExplosionTextBig2;
  ShowVfx(blast, position, Vec2(isBig ? 1 : kSmallBlastScale));
}

}  // namespace mirt
