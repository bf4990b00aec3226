/*
 * Turns the description of one voice into samples. A raw take is made for each strike by an
 * oscillator, a noise generator or an instrument; the take is then shaped, levelled and mixed in
 * at its own time. Takes and strikes are matched by index, so the raw list must keep the order of
 * the strikes. Noise and crackle draw from one random generator, so changing the order of the
 * steps changes the sound.
 */
#include "bake/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "bake/audio/instrument_bank.h"
#include "bake/audio/loudness.h"

namespace mirt::bake {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kStrengthWindowSeconds = 0.02f;
// A bubble's pitch climbs as it nears the surface.
constexpr float kBubbleRise = 1.3f;

float Seconds(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }
float Transposed(float hertz, float semitones) { return hertz * std::exp2(semitones / 12); }
float Wrapped(float phase) { return phase - std::floor(phase); }

// The jump is rounded off over two samples (polyBLEP), or its overtones would alias.
float Saw(float phase, float step) {
  // Phase runs from 0 up to 1 and `step` is its advance per sample. With a step of 0.01, phase 0
  // gives -1 + 1 = 0 and phase 0.01 is back on the plain ramp at -0.98. Just before the wrap the
  // value also nears 0, so both sides meet.
  const float ramp = 2 * phase - 1;
  if (phase < step) return ramp + std::pow(1 - phase / step, 2.0f);
  if (phase > 1 - step) return ramp - std::pow(1 + (phase - 1) / step, 2.0f);
  return ramp;
}

float Wave(Source source, float phase, float step) {
  switch (source) {
    case Source::Triangle:
      // The shift by 0.75 makes the triangle start at 0 and rise like the sine: phase 0 gives 0,
      // 0.25 gives 1 and 0.75 gives -1.
      return 4 * std::abs(Wrapped(phase + 0.75f) - 0.5f) - 1;
    case Source::Square:
      // Two saws half a turn apart: their ramps cancel and the jumps stay, already rounded off.
      // Phase 0.25 gives 0.5 + 0.5 = 1, phase 0.75 gives -1.
      return Saw(Wrapped(phase + 0.5f), step) - Saw(phase, step);
    case Source::Saw:
      return Saw(phase, step);
    default:
      return std::sin(kTurn * phase);
  }
}

// A half cosine up, a hold at 1, then a fall that reaches exactly 0 at the end of the voice. With
// attack 0.1, hold 0.2 and a length of 1.3 seconds, `fallen` is 0.5 at 0.8 seconds. An attack of 0
// skips the first branch, so nothing is divided by it. The fall needs attack and hold together to
// be shorter than the voice.
float EnvelopeAt(const Voice& voice, float seconds) {
  const auto& [attack, hold, steepness] = voice.envelope;
  if (seconds < attack) return 0.5f - 0.5f * std::cos(kPi * seconds / attack);
  const float fallen = Clamp01((seconds - attack - hold) / (voice.seconds - attack - hold));
  return (1 - fallen) * std::exp(-steepness * fallen);
}

Samples Oscillate(const Voice& voice, float semitones) {
  Samples samples(SampleCount(voice.seconds));
  float phase = 0;
  float modulatorPhase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float seconds = Seconds(i);
    const float fraction = seconds / voice.seconds;
    const float vibrato = voice.vibrato.depth * std::sin(kTurn * voice.vibrato.rate * seconds);
    const float rise = voice.source == Source::Bubble ? 1 + kBubbleRise * fraction : 1;
    const float step =
        Transposed(voice.pitch.At(fraction) * rise, semitones + vibrato) / kSampleRate;
    // The modulation dies away with the note, as the overtones of a struck thing do.
    const float bend =
        voice.fm.depth * EnvelopeAt(voice, seconds) * std::sin(kTurn * modulatorPhase);
    samples[i] = Wave(voice.source, Wrapped(phase + bend / kTurn), step);
    // The phase is summed step by step, not computed from the time, so a changing pitch bends the
    // wave without a jump.
    phase = Wrapped(phase + step);
    modulatorPhase = Wrapped(modulatorPhase + step * voice.fm.rate);
  }
  return samples;
}

Samples Noise(const Voice& voice, Random& random) {
  Samples samples(SampleCount(voice.seconds));
  for (float& sample : samples) sample = random.Float(-1, 1);
  return samples;
}

// The volume wanders from one random height to the next, mostly low with sudden flares.
void Crackle(Samples& samples, Wobble crackle, Random& random) {
  // Both heights start at 1, so the first stretch of 1 / rate seconds keeps its full volume. After
  // that the old target becomes the new start, which keeps the volume continuous. The cube pushes
  // draws down: 0.5 becomes 0.125.
  float from = 1;
  float to = 1;
  float progress = 0;
  for (float& sample : samples) {
    progress += crackle.rate / kSampleRate;
    if (progress >= 1) {
      progress = 0;
      from = std::exchange(to, std::pow(random.Fraction(), 3.0f));
    }
    sample *= Lerp(1.0f, Lerp(from, to, progress), crackle.depth);
  }
}

void SweepFilter(Samples& samples, const SweptFilter& swept, float semitones) {
  Filter filter(swept.kind, swept.resonance);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    filter.Tune(Transposed(swept.cutoff.At(Seconds(i) / Seconds(samples.size())), semitones));
    samples[i] = filter.Step(samples[i]);
  }
}

// The order matters: the envelope comes after the filters, so the take still ends at zero, and the
// reversal comes after the envelope, so the fade runs backwards too. Levelling is last because all
// the steps before it change the strength.
void Shape(Samples& samples, const Voice& voice, float semitones, Random& random) {
  if (voice.drive > 0) {
    for (float& sample : samples) sample = std::tanh(sample * voice.drive);
  }
  Crackle(samples, voice.crackle, random);
  for (const SweptFilter& filter : voice.filters) SweepFilter(samples, filter, semitones);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float dip = 0.5f - 0.5f * std::cos(kTurn * voice.tremolo.rate * Seconds(i));
    samples[i] *= EnvelopeAt(voice, Seconds(i)) * (1 - voice.tremolo.depth * dip);
  }
  if (voice.isReversed) std::ranges::reverse(samples);
  const float power = StrongestPower(samples, SampleCount(kStrengthWindowSeconds));
  // Power goes with the square of the amplitude, so a power of 0.25 asks for a gain of 2. A silent
  // take is left alone, as it would divide by zero.
  if (power > 0) Amplify(samples, 1 / std::sqrt(power));
}

std::vector<Samples> PlayNotes(const Voice& voice, Workshop& workshop) {
  std::vector<Chord> chords;
  for (const Strike& strike : voice.strikes) {
    Chord& chord = chords.emplace_back();
    // Here the frequencies of the pitch are notes that sound together, not a curve over time as in
    // `Oscillate`.
    for (const float hertz : voice.pitch.hertz) {
      chord.push_back(KeyOf(Transposed(hertz, strike.semitones)));
    }
  }
  return PlayChords(voice.instrument, chords, voice.seconds, workshop);
}

std::vector<Samples> RawStrikes(const Voice& voice, Random& random, Workshop& workshop) {
  if (voice.source == Source::Note) return PlayNotes(voice, workshop);
  std::vector<Samples> raw;
  for (const Strike& strike : voice.strikes) {
    raw.push_back(voice.source == Source::Noise ? Noise(voice, random)
                                                : Oscillate(voice, strike.semitones));
  }
  return raw;
}

}  // namespace

Samples RenderVoice(const Voice& voice, Random& random, Workshop& workshop) {
  std::vector<Samples> raw = RawStrikes(voice, random, workshop);
  Samples mix;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const Strike& strike = voice.strikes[i];
    Shape(raw[i], voice, strike.semitones, random);
    MixInto(mix, raw[i], SampleCount(voice.start + strike.seconds), voice.gain * strike.gain);
  }
  return mix;
}

}  // namespace mirt::bake
