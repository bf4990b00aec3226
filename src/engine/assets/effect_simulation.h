#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/particle.h"

namespace mirt {

// One playing of an effect. It needs no scene, so the baker's previews use it too.
class EffectSimulation {
 public:
  EffectSimulation(const EffectData& data, Random& random);

  // The first particles come with the next `Advance`, by when the effect has been put in place.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const;
  bool HasParticles() const;
  // False for an unknown name.
  bool SetEmitterEnabled(std::string_view name, bool isEnabled);

  // `toWorld` is where the effect's pixels are now.
  void Advance(float seconds, const Affine& toWorld);
  // What shows, from back to front, in the effect's own pixels.
  void CollectLooks(const Affine& toWorld, std::vector<ParticleLook>& looks) const;

 private:
  struct Emitter {
    const EmitterData& data;
    std::vector<Particle> particles;  // Oldest first.
    bool isEnabled = true;
    bool isEmitting = false;
    float time = 0;  // Into its duration; negative during the delay.
    std::size_t nextBurst = 0;
    float owed = 0;  // The part of a particle that its rates have earned.
  };

  // The time of one `Advance`, and the way that the effect came in it.
  struct Stride {
    float seconds;
    Affine toWorld;
    Vec2 way;
    float pixels;
  };

  void Prewarm(Emitter& emitter, const Affine& toWorld);
  void Advance(Emitter& emitter, const Stride& stride);
  void EmitBursts(Emitter& emitter, const Stride& stride);
  void EmitAtRate(Emitter& emitter, const Stride& stride, float seconds);
  void Emit(Emitter& emitter, const Affine& toWorld, float turn, float age);

  Random& random_;
  std::vector<Emitter> emitters_;
  Vec2 lastOrigin_;
  bool isStarting_ = false;
  bool isStopped_ = true;
};

}  // namespace mirt
