/*
 * Drives a particle simulation from the late frame of its object and draws its particles as
 * sprites. `OnLateFrame` moves the simulation on and marks the looks as stale. `Draw` and `Bounds`
 * both go through `RefreshLooks`, which collects looks and bounds again only when they are stale,
 * so a particle system that is not asked for either skips that work.
 */
#include "engine/animation/particles.h"

#include "engine/assets/effect_simulation.h"
#include "engine/assets/sprite_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

// An effect that is not found gets one shared empty set of data. It is static because `State`
// keeps a reference to it.
const EffectData& DataOrEmpty(EffectName effect) {
  static const EffectData kEmpty;
  const EffectData* data = FindEffect(effect);
  return data ? *data : kEmpty;
}

}  // namespace

struct Particles::State {
  // Stays declared before `simulation`, whose initializer reads it.
  const EffectData& data;
  EffectSimulation simulation{data, DecorationRandom()};
  std::vector<std::vector<const SpriteData*>> sprites;  // Of each emitter.
  bool isOnCanvas = false;
  // Only compared with the present parent, never followed.
  const SceneObject* lastParent = nullptr;

  // Worked out only for a frame that is drawn.
  bool areLooksStale = true;
  std::vector<ParticleLook> looks;
  Box bounds;
};

Particles::Particles(EffectName effect, const ParticlesOptions& options)
    : options_(options), state_(new State{DataOrEmpty(effect)}) {
  sorting = options.sorting;
  for (const EmitterData& emitter : state_->data.emitters) {
    auto& sprites = state_->sprites.emplace_back();
    // A sprite that is not found keeps its place as null, because the looks index this table by
    // emitter and sprite number.
    for (const Sprite sprite : emitter.sprites) sprites.push_back(FindSprite(sprite));
  }
}

Particles::~Particles() = default;

void Particles::OnEnable() {
  // Makes the next live frame look for a canvas again if the object has a parent.
  state_->lastParent = nullptr;
  if (options_.playsOnEnable) Play();
}

void Particles::OnDisable() {
  Clear();
  // Without this, an object that is enabled again but not yet played would be destroyed by
  // `OnLateFrame` when `destroysObject` is set.
  hasPlayed_ = false;
}

void Particles::Play() {
  state_->simulation.Play();
  hasPlayed_ = true;
}

void Particles::Stop() { state_->simulation.Stop(); }

void Particles::Clear() {
  state_->simulation.Clear();
  state_->areLooksStale = true;
}

bool Particles::IsPlaying() const { return state_->simulation.IsPlaying(); }

bool Particles::IsAlive() const { return IsPlaying() || state_->simulation.HasParticles(); }

float Particles::LongestLifetime() const { return state_->data.LongestLifetime(); }

void Particles::SetEmitterEnabled(std::string_view name, bool isEnabled) {
  if (!state_->simulation.SetEmitterEnabled(name, isEnabled)) {
    LogError("The effect of \"{}\" has no emitter \"{}\"", Object().Path(), name);
  }
}

void Particles::OnLateFrame() {
  if (!IsAlive()) {
    // An effect that waits for its first `Play` is not alive either, so `hasPlayed_` keeps its
    // object from being destroyed too early.
    if (hasPlayed_ && options_.destroysObject) Object().Destroy();
    return;
  }
  if (std::exchange(state_->lastParent, Object().Parent()) != Object().Parent()) {
    state_->isOnCanvas = SurroundOf(Object()).canvasKey.has_value();
  }
  state_->simulation.Advance(FrameSeconds(options_.clock), PixelsToWorld());
  state_->areLooksStale = true;
}

Affine Particles::PixelsToWorld() const {
  // Under a canvas a pixel is one unit of length; in the world it has to be scaled down first.
  return Object().ToWorld() * Affine::Scaling(Vec2(state_->isOnCanvas ? 1 : 1 / kPixelsPerUnit));
}

void Particles::RefreshLooks() const {
  State& state = *state_;
  if (!std::exchange(state.areLooksStale, false)) return;
  state.simulation.CollectLooks(PixelsToWorld(), state.looks);
  state.bounds = {};
  for (const ParticleLook& particle : state.looks) {
    const SpriteData* sprite = state.sprites[particle.emitter][particle.sprite];
    if (!sprite) continue;
    const Box box = particle.PlaceFor(sprite->fullBox).Bounds(sprite->box);
    // An empty box means that there are no bounds yet, so the first particle's box is taken as it
    // is.
    state.bounds = state.bounds.IsEmpty() ? box : Union(state.bounds, box);
  }
}

void Particles::Draw(Painter& painter) const {
  RefreshLooks();
  for (const ParticleLook& particle : state_->looks) {
    const SpriteData* sprite = state_->sprites[particle.emitter][particle.sprite];
    if (!sprite) continue;
    // Set for each particle, because the looks of additive and other emitters share one list.
    painter.SetBlend(state_->data.emitters[particle.emitter].isAdditive ? Blend::Add : blend);
    painter.DrawSprite(*sprite, particle.PlaceFor(sprite->fullBox), particle.color);
  }
}

Box Particles::Bounds() const {
  RefreshLooks();
  return state_->bounds;
}

}  // namespace mirt
