/*
 * Bakes short sound recipes and tunes and measures the samples that come out. Effect and Tune
 * write the text to a source file, bake it and turn the output into floats, from which the tests
 * read pitch, peaks, length and the loop seam. Faulty input has to raise a DataError that names
 * the source file and the fault.
 */
#include "bake/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/audio/loudness.h"
#include "bake/audio/workshop.h"
#include "bake/folder.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::size_t kWavHeaderBytes = 44;
// At 120 quarter notes a minute a 4/4 bar lasts 2 s, which the expected tune length relies on.
const std::string kTuneHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

Samples FirstChannel(std::string_view pcm, std::size_t channels) {
  Samples samples;
  // Steps over one frame of 16-bit samples at a time: in stereo it reads bytes 0 and 1, then 4 and
  // 5. The memcpy avoids a misaligned read.
  for (std::size_t i = 0; i < pcm.size(); i += 2 * channels) {
    std::int16_t sample = 0;
    std::memcpy(&sample, &pcm[i], sizeof sample);
    samples.push_back(static_cast<float>(sample) / INT16_MAX);
  }
  return samples;
}

// The times are in seconds, and the range must lie within the samples, as subspan does not check
// it.
float PeakBetween(const Samples& samples, double from, double to) {
  return Peak(std::span(samples).subspan(SampleCount(from), SampleCount(to - from)));
}

// The jump from the last sample to the first, beside the largest step just after it.
float SeamRatio(const Samples& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < SampleCount(0.01); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return std::abs(samples.front() - samples.back()) / largest;
}

class AudioBakeTest : public testing::Test {
 protected:
  std::string Bake(decltype(BakeSound) bake, const std::string& text) {
    StoreBytes(source, text);
    bake(source, output);
    return LoadBytes(output);
  }
  Samples Effect(const std::string& recipe) {
    return FirstChannel(Bake(BakeSound, recipe).substr(kWavHeaderBytes), 1);
  }
  Samples Tune(const std::string& voices) {
    Bake(BakeTune, kTuneHeader + voices);
    // The raw output has no header to skip, unlike the WAV file that Effect reads.
    workshop.Run({"oggdec", "--raw", "-o", workshop.Path("decoded"), output});
    return FirstChannel(LoadBytes(workshop.Path("decoded")), 2);
  }
  auto FailsWith(const char* message) const {
    return ThrowsMessage<DataError>(AllOf(HasSubstr(source), HasSubstr(message)));
  }

  // Must be declared before the two paths, which are made from it.
  Workshop workshop{"test"};
  // The blanks, semicolon and dollar sign would break a command that passed the name through a
  // shell unquoted.
  const std::string source = workshop.Path("a source; with $blanks");
  const std::string output = workshop.Path("output");
};

TEST_F(AudioBakeTest, ASteadyToneHasItsPitchAndTheAmplitudeOfItsLevel) {
  const Samples tone = Effect("level quiet\nsine 1 B5\n  gain 50\n  envelope 0.01 0.9");
  int cycles = 0;
  for (std::size_t i = SampleCount(0.1); i < SampleCount(0.6); ++i) {
    // Counts upward zero crossings over half a second, hence the doubling below; B5 is about 988
    // Hz.
    cycles += tone[i - 1] < 0 && tone[i] >= 0;
  }
  EXPECT_NEAR(cycles * 2, 988, 2);
  // By the standard, a full-scale sine near 1 kHz measures -3 LUFS.
  EXPECT_NEAR(20 * std::log10(Peak(tone)), -23 + 3, 1);
}

TEST_F(AudioBakeTest, ASpikeStartsAtOnceHasSoftEdgesAndKeepsHeadroom) {
  const Samples spike = Effect("level loud\nnoise 0.04\n  at 0.5\n  envelope 0.001");
  // The voice is placed at 0.5 s, so a result this short shows that the silence before it is cut
  // off.
  EXPECT_LT(spike.size(), SampleCount(0.05));
  EXPECT_EQ(spike.front(), 0);
  EXPECT_EQ(spike.back(), 0);
  EXPECT_NEAR(Peak(spike), FromDecibels(kPeakLimitDecibels), 0.001);
}

TEST_F(AudioBakeTest, InstrumentNotesKeepTimeAndBakeAlikeTwice) {
  const std::string recipe = "level normal\nmarimba 0.1 C5\n  arpeggio 0.2 0 - 7\nnoise 0.05";
  const Samples notes = Effect(recipe);
  // The arpeggio steps by 0.2 s: a note at 0, a rest at 0.2 and the next note at 0.4.
  EXPECT_LT(PeakBetween(notes, 0.15, 0.39), 0.001);
  EXPECT_GT(PeakBetween(notes, 0.4, 0.42), 0.05);
  EXPECT_TRUE(Effect(recipe) == notes);
}

TEST_F(AudioBakeTest, ALoopingEffectWrapsItsTailAround) {
  const Samples loop = Effect("level normal\nloop 0.25\nsine 0.4 333\n  envelope 0.1 0.2");
  EXPECT_EQ(loop.size(), SampleCount(0.25));
  // The tone fades in over 0.1 s, so its own first 5 ms are faint. The loudness here comes from
  // the 0.15 s that run past the end of the loop.
  EXPECT_GT(PeakBetween(loop, 0, 0.005), 0.05);
  EXPECT_LT(SeamRatio(loop), 1.1);
}

TEST_F(AudioBakeTest, FaultyRecipesNameTheFileAndTheFault) {
  const char* const cases[][2] = {
      {"sine 1 440", "\"level\" is missing"},
      {"level normal", "silent"},
      {"level normal\nsine 1 440\n  gain 0", "silent"},
      {"level normal\nkazoo 1 440", ":2: \"kazoo\""},
      {"level normal\nsine 1 440\n  lowpas 900", ":3: a voice has no \"lowpas\""},
      {"level normal\nsine -1 440", "not between"},
      {"level normal\nsine 0.1 440\n  envelope 0.05 0.06", "no time left"},
      {"level normal\necho 0.1 1\nsine 1 440", "not between"},
  };
  for (const auto& [recipe, message] : cases) {
    EXPECT_THAT([&] { Effect(recipe); }, FailsWith(message)) << recipe;
  }
}

TEST_F(AudioBakeTest, ATuneIsWholeBarsLongAndItsEndRingsIntoItsStart) {
  const std::string voices = "V:1\n%%MIDI program 48\nz4 | z2 C2 |\nV:2\nz2 c2 | Z |\n";
  const Samples tune = Tune(voices);
  EXPECT_EQ(tune.size(), SampleCount(4));
  // Both voices start with rests. What sounds here is the C, held from 3 s to 4 s, still ringing
  // after the end.
  EXPECT_GT(PeakBetween(tune, 0, 0.05), 0.02);
  EXPECT_LT(SeamRatio(tune), 2);
  // Has to be read before the next Bake, which writes to the same output file.
  const std::string first = LoadBytes(output);
  EXPECT_TRUE(Bake(BakeTune, kTuneHeader + voices) == first);
}

TEST_F(AudioBakeTest, FaultyTunesNameTheFileAndTheFault) {
  const char* const cases[][2] = {
      {"V:1\nC4 | D4 | E4 |\nV:2\nC4 | D4 |\n", "quarter notes long"},
      {"V:1\nC4 | D4 |\nV:2\nC4 | D4 | z4 |\n", "quarter notes long"},
      {"C4 | D3 | E4 | F4 |\n", "time units"},
      {"C4 |\nQ:1/4=90\nD4 |\n", "one tempo"},
      {"z4 | z4 |\n", "no notes"},
  };
  for (const auto& [voices, message] : cases) {
    EXPECT_THAT([&] { Tune(voices); }, FailsWith(message)) << voices;
  }
}

}  // namespace
}  // namespace mirt::bake
