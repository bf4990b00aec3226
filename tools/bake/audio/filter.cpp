/*
 * Works on a mono buffer in place, with a sweepable filter, an echo and a reverb. The two effects
 * lengthen the buffer first and then let feedback ring into the new room. The reverb sums parallel
 * feedback loops, smears them through all-passes in series, dulls them and adds them to the dry
 * sound. A `Filter` carries state between samples, so it needs tuning before its first step.
 */
#include "bake/audio/filter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace mirt::bake {
namespace {

constexpr float kHighestCutoff = 18000;
constexpr float kFormantBoost = 4;
// A tail counts as over when it has fallen by 60 dB.
constexpr float kTailEnd = 0.001f;

// In samples, with no common factors, so that their echoes never pile up into a pitch.
constexpr std::size_t kCombDelays[] = {887, 1051, 1201, 1327, 1459, 1601, 1747, 1873};
constexpr std::size_t kDiffuserDelays[] = {521, 373, 241, 113};
constexpr float kDiffusion = 0.6f;
constexpr float kReverbCutoff = 5000;

// Runs forwards, so each echo is itself echoed: a click of 1 at feedback 0.5 comes back as 0.5,
// 0.25 and so on.
void Feedback(Samples& samples, std::size_t delay, float feedback) {
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * feedback;
}

// An all-pass: it smears in time and leaves the spectrum alone.
void Diffuse(Samples& samples, std::size_t delay) {
  Feedback(samples, delay, kDiffusion);
  // Backwards, because the earlier sample must still hold the feedback result and not the all-pass
  // output.
  for (std::size_t i = samples.size(); i-- > 0;) {
    samples[i] = (i >= delay ? samples[i - delay] : 0) - samples[i] * kDiffusion;
  }
}

}  // namespace

void Filter::Tune(float hertz) {
  // The tangent runs off to infinity at half the sample rate, hence the cap.
  slope_ = std::tan(kPi * std::min(hertz, kHighestCutoff) / kSampleRate);
}

float Filter::Step(float input) {
  // Solved for `high` in one go, since it depends on the band and low outputs of this same step.
  const float high =
      (input - (damping_ + slope_) * bandState_ - lowState_) / (1 + slope_ * (slope_ + damping_));
  const float band = slope_ * high + bandState_;
  const float low = slope_ * band + lowState_;
  bandState_ = band + slope_ * high;
  lowState_ = low + slope_ * band;
  switch (kind_) {
    case FilterKind::LowPass:
      return low;
    case FilterKind::HighPass:
      return high;
    case FilterKind::BandPass:
      return band * damping_;
    case FilterKind::Formant:
      return input + band * damping_ * kFormantBoost;
  }
  return input;
}

void ApplyFilter(Samples& samples, FilterKind kind, float hertz) {
  Filter filter(kind, kFlatResonance);
  filter.Tune(hertz);
  for (float& sample : samples) sample = filter.Step(sample);
}

void AddEcho(Samples& samples, float delaySeconds, float feedback) {
  // Feedback 0.5 gives 9.97, so ten delays are added. It must lie between 0 and 1, both excluded.
  const float echoes = std::log(kTailEnd) / std::log(feedback);
  samples.resize(samples.size() + SampleCount(delaySeconds * std::ceil(echoes)));
  Feedback(samples, SampleCount(delaySeconds), feedback);
}

void AddReverb(Samples& samples, float amount, float decaySeconds) {
  const std::size_t tail = SampleCount(decaySeconds);
  samples.resize(samples.size() + tail);
  Samples wet;
  for (const std::size_t delay : kCombDelays) {
    Samples comb = samples;
    // Longer delays get less feedback, so that the loops all fall by 60 dB in the same time: over
    // 1 s, 887 samples give 0.87.
    Feedback(comb, delay, std::pow(kTailEnd, static_cast<float>(delay) / static_cast<float>(tail)));
    MixInto(wet, comb, delay, 1 / std::sqrt(static_cast<float>(std::size(kCombDelays))));
  }
  for (const std::size_t delay : kDiffuserDelays) Diffuse(wet, delay);
  ApplyFilter(wet, FilterKind::LowPass, kReverbCutoff);
  MixInto(samples, wet, 0, amount);
}

}  // namespace mirt::bake
