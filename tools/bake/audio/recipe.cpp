/*
 * Turns a parsed `.sound` file into a `Recipe`, checking it on the way. `ReadRecipe` takes the
 * level and the effects on the whole sound and hands the other lines to `ReadVoice`, which sets a
 * voice's defaults and lets `ReadSetting` change them line by line. Many numbers pass through
 * `Between` or `Duration`, which report the line at fault, and later steps rely on those ranges.
 * `Sweep::At` then gives the frequency at a moment of the sweeps read here.
 */
#include "bake/audio/recipe.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/base/random.h"

namespace mirt::bake {
namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<float> kLevels[] = {{"faint", -27}, {"quiet", -23}, {"normal", -19}, {"loud", -16}};

constexpr Named<Source> kSynthesizers[] = {
    {"sine", Source::Sine}, {"triangle", Source::Triangle}, {"square", Source::Square},
    {"saw", Source::Saw},   {"noise", Source::Noise},       {"bubble", Source::Bubble}};

constexpr Named<int> kInstruments[] = {
    {"celesta", 8},   {"glockenspiel", 9}, {"music-box", 10},   {"vibraphone", 11},
    {"marimba", 12},  {"xylophone", 13},   {"bells", 14},       {"pizzicato", 45},
    {"harp", 46},     {"timpani", 47},     {"strings", 48},     {"choir", 52},
    {"trumpet", 56},  {"trombone", 57},    {"tuba", 58},        {"horn", 60},
    {"brass", 61},    {"bassoon", 70},     {"clarinet", 71},    {"flute", 73},
    {"kalimba", 108}, {"agogo", 113},      {"steel-drum", 114}, {"woodblock", 115},
    {"taiko", 116}};

constexpr Named<FilterKind> kFilters[] = {{"lowpass", FilterKind::LowPass},
                                          {"highpass", FilterKind::HighPass},
                                          {"bandpass", FilterKind::BandPass},
                                          {"formant", FilterKind::Formant}};

constexpr float kLongestSeconds = 10;
constexpr float kBandResonance = 2;
constexpr float kFormantResonance = 4;

template <class T, std::size_t N>
std::optional<T> Lookup(const Named<T> (&table)[N], std::string_view name) {
  const auto* row = std::ranges::find(table, name, &Named<T>::first);
  return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

float Between(const DataNode& line, std::size_t index, float low, float high) {
  const float value = line.Number(index);
  if (value < low || value > high) {
    line.Fail(fmt::format("{} is not between {} and {}", value, low, high));
  }
  return value;
}

float Duration(const DataNode& line, std::size_t index) {
  // Never zero, which matters to the reverb, for one: it divides by its decay time in samples.
  return Between(line, index, 0.001f, kLongestSeconds);
}

// Hertz, or a note such as A4, F#5 or Bb3.
float ReadFrequency(const DataNode& line, std::size_t index) {
  // The position of a letter is its semitones above C, with dots for the sharps between.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  std::string_view word = line.Word(index);
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return Between(line, index, 10, 20000);
  const int accidental = word[1] == '#' ? 1 : (word[1] == 'b' ? -1 : 0);
  // Counted from A, which stands at 9. Bb3 gives 11 - 1 - 9 = 1, and so 440 * 2^(3 - 4 + 1/12) =
  // 233 Hz.
  const int aboveA = static_cast<int>(kOctave.find(word[0])) + accidental - 9;
  const float octave = line.ToNumber(word.substr(accidental ? 2 : 1));
  return 440 * std::exp2(octave - 4 + static_cast<float>(aboveA) / 12);
}

// Takes the rest of the line, so the frequencies must come last. There is at least one, as
// `Sweep::At` needs.
Sweep ReadSweep(const DataNode& line, std::size_t first) {
  Sweep sweep{{ReadFrequency(line, first)}};
  for (std::size_t i = first + 1; i < line.words.size(); ++i) {
    sweep.hertz.push_back(ReadFrequency(line, i));
  }
  return sweep;
}

SweptFilter ReadFilter(const DataNode& line, FilterKind kind) {
  float resonance = kFlatResonance;
  if (kind == FilterKind::BandPass) resonance = kBandResonance;
  if (kind == FilterKind::Formant) resonance = kFormantResonance;
  // The lower bound keeps `Filter` from dividing by zero.
  if (const DataNode* given = line.Find("resonance")) resonance = Between(*given, 1, 0.3f, 100);
  return {kind, ReadSweep(line, 1), resonance};
}

// Time and pitch grow by equal steps, gain by a factor: `repeat 3 0.1 2 0.5` strikes at 0, 0.1 and
// 0.2 s, at 0, 2 and 4 semitones, with gains of 1, 0.5 and 0.25.
std::vector<Strike> Repeats(const DataNode& line) {
  std::vector<Strike> strikes;
  for (float i = 0; i < Between(line, 1, 1, 200); ++i) {
    strikes.push_back(
        {i * Duration(line, 2), i * line.NumberOr(3, 0), std::pow(line.NumberOr(4, 1), i)});
  }
  return strikes;
}

std::vector<Strike> Arpeggio(const DataNode& line) {
  std::vector<Strike> strikes;
  float seconds = 0;
  // A rest, written "-", takes up its time without a strike: `arpeggio 0.1 0 - 7` strikes at 0 s
  // and, 7 semitones up, at 0.2 s.
  for (std::size_t i = 2; i < line.words.size(); ++i, seconds += Duration(line, 1)) {
    if (line.Word(i) != "-") strikes.push_back({seconds, Between(line, i, -48, 48)});
  }
  if (strikes.empty()) line.Fail("an arpeggio needs steps");
  return strikes;
}

// Each strike falls somewhere in a slot of its own, so that there are no clumps or long gaps.
std::vector<Strike> Scatter(const DataNode& line) {
  const float count = Between(line, 1, 1, 200);
  const float seconds = Duration(line, 2);
  const float spread = Between(line, 3, 0, 24);
  // Seeded from the line's own numbers, so that the same line scatters alike in every bake.
  Random random(SampleCount(seconds * count + spread));
  std::vector<Strike> strikes;
  for (float i = 0; i < count; ++i) {
    // With 4 strikes over 2 s, the second has the slot from 0.5 to 1 s: a random 0.5 gives (1 +
    // 0.5) / 4 = 0.375, or 0.75 s.
    const float fraction = (i + random.Fraction()) / count;
    // Braces evaluate from left to right, so pitch is drawn before gain under any compiler and the
    // strikes stay the same.
    strikes.push_back({fraction * seconds, random.Float(-spread, spread),
                       random.Float(0.5f, 1) * Lerp(1.0f, line.NumberOr(4, 1), fraction)});
  }
  return strikes;
}

// Filters pile up in the order of their lines. Other settings overwrite, so of `repeat`,
// `arpeggio` and `scatter` the last one counts.
void ReadSetting(const DataNode& line, Voice& voice) {
  const std::string& word = line.Keyword();
  if (const auto kind = Lookup(kFilters, word)) {
    voice.filters.push_back(ReadFilter(line, *kind));
  } else if (word == "at") {
    voice.start = Duration(line, 1);
  } else if (word == "gain") {
    voice.gain = line.Number(1);
  } else if (word == "envelope") {
    // Replaces the whole envelope: values left out become no hold and the usual steepness, even
    // for an instrument, whose defaults differ.
    voice.envelope = {Duration(line, 1), line.NumberOr(2, 0),
                      line.NumberOr(3, Envelope().steepness)};
    // The fall gets what attack and hold leave of the voice, so they must end before it does.
    if (voice.envelope.attack + voice.envelope.hold >= voice.seconds) {
      line.Fail("the voice has no time left to fade");
    }
  } else if (word == "vibrato") {
    voice.vibrato = {line.Number(1), line.Number(2)};
  } else if (word == "tremolo") {
    voice.tremolo = {line.Number(1), Between(line, 2, 0, 1)};
  } else if (word == "crackle") {
    voice.crackle = {line.Number(1), Between(line, 2, 0, 1)};
  } else if (word == "fm") {
    voice.fm = {line.Number(1), line.Number(2)};
  } else if (word == "drive") {
    voice.drive = line.Number(1);
  } else if (word == "reverse") {
    voice.isReversed = true;
  } else if (word == "repeat") {
    voice.strikes = Repeats(line);
  } else if (word == "arpeggio") {
    voice.strikes = Arpeggio(line);
  } else if (word == "scatter") {
    voice.strikes = Scatter(line);
  } else {
    line.Fail(fmt::format("a voice has no \"{}\"", word));
  }
}

Voice ReadVoice(const DataNode& line) {
  const auto synthesizer = Lookup(kSynthesizers, line.Keyword());
  const auto instrument = Lookup(kInstruments, line.Keyword());
  if (!synthesizer && !instrument) line.Fail(fmt::format("\"{}\" is unknown", line.Keyword()));
  Voice voice{.source = synthesizer.value_or(Source::Note),
              .seconds = Duration(line, 1),
              .instrument = instrument.value_or(0)};
  // The sweep of a noise voice stays empty, so it has no frequency to ask for.
  if (voice.source != Source::Noise) voice.pitch = ReadSweep(line, 2);
  // A recorded note has a shape of its own, and only needs an end.
  if (instrument) voice.envelope = {.attack = 0.001f, .hold = voice.seconds / 2, .steepness = 1};
  for (const DataNode& setting : line.children) ReadSetting(setting, voice);
  return voice;
}

}  // namespace

// Glides by ratio, so that equal times cover equal intervals: from 200 to 800 Hz, halfway is 400.
// With three frequencies, a fraction of 0.75 is position 1.5, halfway from the second to the
// third. At 1, or with a single frequency, the last one is the answer.
float Sweep::At(float fraction) const {
  const float position = fraction * static_cast<float>(hertz.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= hertz.size()) return hertz.back();
  return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - std::floor(position));
}

Recipe ReadRecipe(const DataNode& file) {
  const DataNode& level = file.Require("level");
  const auto loudness = Lookup(kLevels, level.Word(1));
  if (!loudness) level.Fail("the level is faint, quiet, normal or loud");
  Recipe recipe{.loudness = *loudness};
  for (const DataNode& line : file.children) {
    if (line.Keyword() == "loop") {
      recipe.loopSeconds = Duration(line, 1);
    } else if (line.Keyword() == "echo") {
      // Feedback stays below 1 so that the echo dies away: at 0.9, `AddEcho` makes room for 66
      // delays.
      recipe.echo = {Duration(line, 1), Between(line, 2, 0.01f, 0.9f)};
    } else if (line.Keyword() == "reverb") {
      recipe.reverb = {Between(line, 1, 0, 2), Duration(line, 2)};
    } else if (&line != &level) {
      // The level line is told apart by its address, so a second `level` would land here and fail
      // as an unknown voice.
      recipe.voices.push_back(ReadVoice(line));
    }
  }
  return recipe;
}

}  // namespace mirt::bake
