/*
 * Runs the emitters of one effect over time and collects what is to be drawn. `Play` only resets
 * the clocks; the first `Advance` after it learns the place and prewarms. Each `Advance` ages the
 * living particles, emits new ones by rate and by burst, and then removes those that are over.
 * `CollectLooks` gives the visible ones in the emitters' order, in the effect's own coordinates.
 */
#include "engine/assets/effect_simulation.h"

#include <algorithm>

#include "engine/base/random.h"

namespace mirt {
namespace {

constexpr std::size_t kMostParticles = 600;  // For each emitter.
constexpr float kPrewarmStep = 0.05f;
// Further in one frame is a jump, which leaves no trail.
constexpr float kLongestStride = 600;

}  // namespace

EffectSimulation::EffectSimulation(const EffectData& data, Random& random) : random_(random) {
  for (const EmitterData& emitter : data.emitters) emitters_.push_back({emitter});
}

void EffectSimulation::Play() {
  // Particles of an earlier run are released, not removed, and may live on beside the new ones.
  Stop();
  isStarting_ = true;
  isStopped_ = false;
  for (Emitter& emitter : emitters_) {
    emitter.isEmitting = true;
    // A delay is a negative time: 0.5 starts the clock at -0.5, and nothing is emitted below 0.
    emitter.time = -emitter.data.delay;
    emitter.nextBurst = 0;
    emitter.owed = 0;
  }
}

void EffectSimulation::Stop() {
  isStarting_ = false;
  isStopped_ = true;
  for (Emitter& emitter : emitters_) {
    emitter.isEmitting = false;
    for (Particle& particle : emitter.particles) particle.Release();
  }
}

void EffectSimulation::Clear() {
  Stop();
  for (Emitter& emitter : emitters_) emitter.particles.clear();
}

// False right after `Stop`, even while `HasParticles` is still true for released particles that
// need more calls of `Advance`.
bool EffectSimulation::IsPlaying() const {
  return !isStopped_ && (HasParticles() || std::ranges::any_of(emitters_, &Emitter::isEmitting));
}

bool EffectSimulation::HasParticles() const {
  return std::ranges::any_of(emitters_, [](const Emitter& e) { return !e.particles.empty(); });
}

// A disabled emitter's clock runs on while `Emit` drops its particles, so enabling it again joins
// the effect in mid-course. False means that no emitter has the name.
bool EffectSimulation::SetEmitterEnabled(std::string_view name, bool isEnabled) {
  for (Emitter& emitter : emitters_) {
    if (emitter.data.name != name) continue;
    emitter.isEnabled = isEnabled;
    if (!isEnabled) std::ranges::for_each(emitter.particles, &Particle::Release);
    return true;
  }
  return false;
}

void EffectSimulation::Advance(float seconds, const Affine& toWorld) {
  if (std::exchange(isStarting_, false)) {
    // `Play` does not know the place, so the way is measured from here and the first one is zero.
    lastOrigin_ = toWorld.origin;
    for (Emitter& emitter : emitters_) Prewarm(emitter, toWorld);
  }
  const Vec2 way = toWorld.origin - std::exchange(lastOrigin_, toWorld.origin);
  // Dividing by the scale gives the effect's own pixels: 100 units at scale 2 are 50 pixels. With
  // a scale of 0 the result is infinite or not a number, which fails the comparison below and
  // counts as a jump.
  const float pixels = Length(way) / Length(toWorld.xAxis);
  const Stride stride =
      pixels < kLongestStride ? Stride{seconds, toWorld, way, pixels} : Stride{seconds, toWorld};
  for (Emitter& emitter : emitters_) Advance(emitter, stride);
}

void EffectSimulation::Prewarm(Emitter& emitter, const Affine& toWorld) {
  if (!emitter.data.isPrewarmed) return;
  // Long enough for the delay and one life: no delay and a life of 2 make 40 steps, all at the
  // same place.
  const int steps = CeilToInt((emitter.data.delay + emitter.data.life.max) / kPrewarmStep);
  for (int i = 0; i < steps; ++i) Advance(emitter, {kPrewarmStep, toWorld});
}

void EffectSimulation::Advance(Emitter& emitter, const Stride& stride) {
  const EmitterData& data = emitter.data;
  // Must come before emission, since new particles get their own age in `Emit` and would be aged
  // twice.
  for (Particle& particle : emitter.particles) particle.Advance(data, stride.seconds);

  if (emitter.isEmitting) {
    // Only the part of the frame after the delay and within the duration earns particles: from
    // -0.1, a frame of 0.25 counts as 0.15.
    const float from = std::max(emitter.time, 0.0f);
    emitter.time += stride.seconds;
    const float until = data.loops ? emitter.time : std::min(emitter.time, data.duration);
    if (until > from) EmitAtRate(emitter, stride, until - from);
    EmitBursts(emitter, stride);
    // The overshoot carries into the next round: with a duration of 1, a time of 1.2 becomes 0.2,
    // and bursts due by then fire at once. The call above has already fired the rest of the old
    // round. A long frame may pass several rounds.
    while (data.loops && emitter.time >= data.duration) {
      emitter.time -= data.duration;
      emitter.nextBurst = 0;
      EmitBursts(emitter, stride);
    }
    const bool hasRate = data.perSecond > 0 || data.perPixel > 0;
    emitter.isEmitting = data.loops || emitter.nextBurst < data.bursts.size() ||
                         (hasRate && emitter.time < data.duration);
  }
  std::erase_if(emitter.particles, [&](const Particle& particle) { return particle.IsOver(data); });
}

void EffectSimulation::EmitBursts(Emitter& emitter, const Stride& stride) {
  const auto& bursts = emitter.data.bursts;
  // The index lasts between frames, so a burst fires once per round. Stopping at the first one not
  // yet due needs them in order of time.
  for (; emitter.nextBurst < bursts.size(); ++emitter.nextBurst) {
    const auto& [counts, seconds] = bursts[emitter.nextBurst];
    if (seconds > emitter.time) return;
    const int count = random_.Int(RoundToInt(counts.min), RoundToInt(counts.max));
    for (int i = 0; i < count; ++i) {
      // Four even particles get the turns 0.125, 0.375, 0.625 and 0.875.
      const float turn = emitter.data.isEven ? (i + 0.5f) / count : random_.Fraction();
      // Born now, however long the frame, so that the briefest flash is seen.
      Emit(emitter, stride.toWorld, turn, 0);
    }
  }
}

// Spreads the particles over the frame's time and way, so that a stream never comes in clumps.
void EffectSimulation::EmitAtRate(Emitter& emitter, const Stride& stride, float seconds) {
  const float earned = emitter.data.perSecond * seconds + emitter.data.perPixel * stride.pixels;
  emitter.owed += earned;
  while (emitter.owed >= 1) {
    // With 0.5 left over and 2 earned, particles are born 0.75 and 0.25 of the frame ago, and 0.5
    // stays owed. Less than 1 is owed between calls, so the loop runs only if something was earned
    // and never divides by 0.
    const float ago = --emitter.owed / earned;
    Affine place = stride.toWorld;
    place.origin -= stride.way * ago;
    Emit(emitter, place, random_.Fraction(), seconds * ago);
  }
}

void EffectSimulation::Emit(Emitter& emitter, const Affine& toWorld, float turn, float age) {
  // The caller counts a dropped particle as paid, so no backlog bursts out later.
  if (!emitter.isEnabled || emitter.particles.size() >= kMostParticles) return;
  emitter.particles.emplace_back(emitter.data, toWorld, turn, random_).Advance(emitter.data, age);
}

void EffectSimulation::CollectLooks(const Affine& toWorld, std::vector<ParticleLook>& looks) const {
  looks.clear();
  const auto fromWorld = toWorld.Inverse();
  // A transform without an inverse shows nothing; `looks` is already empty.
  if (!fromWorld) return;
  for (int i = 0; i < std::ssize(emitters_); ++i) {
    const EmitterData& data = emitters_[i].data;
    for (const Particle& particle : emitters_[i].particles) {
      ParticleLook look = particle.Look(data);
      look.emitter = i;
      // Goes from the place of birth to the world and back into the effect's present coordinates,
      // so the particle stays put while the effect moves.
      if (data.isInWorld) look.place = *fromWorld * particle.birthPlace * look.place;
      if (look.color.a > 0) looks.push_back(look);
    }
  }
}

}  // namespace mirt
