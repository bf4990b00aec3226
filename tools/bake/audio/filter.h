#pragma once

#include "bake/audio/samples.h"

namespace mirt::bake {

enum class FilterKind { LowPass, HighPass, BandPass, Formant };

// The sharpest bend that has no bump at the cutoff.
inline constexpr float kFlatResonance = 0.707f;

// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
 public:
  Filter(FilterKind kind, float resonance) : kind_(kind), damping_(1 / resonance) {}

  void Tune(float hertz);
  float Step(float input);

 private:
  FilterKind kind_;
  float damping_;
  float slope_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

void ApplyFilter(Samples& samples, FilterKind kind, float hertz);

// Both make the sound longer by its tail.
void AddEcho(Samples& samples, float delaySeconds, float feedback);
void AddReverb(Samples& samples, float amount, float decaySeconds);

}  // namespace mirt::bake
