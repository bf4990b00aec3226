#include <algorithm>
#include <cmath>

#include "bake/audio.h"
#include "bake/audio/loudness.h"
#include "bake/audio/recipe.h"
#include "bake/audio/voice.h"
#include "bake/folder.h"

namespace mirt::bake {
namespace {

// About the time over which the ear adds up a short sound.
constexpr float kLoudnessWindowSeconds = 0.2f;
// Below lie only offset and rumble; above, only hiss.
constexpr float kLowestHertz = 35;
constexpr float kHighestHertz = 11000;
constexpr float kInaudibleDecibels = -50;
constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutSeconds = 0.015f;

Samples Mix(const Recipe& recipe, Workshop& workshop) {
  Random random;
  Samples mix;
  for (const Voice& voice : recipe.voices) MixInto(mix, RenderVoice(voice, random, workshop), 0, 1);
  if (recipe.echo) AddEcho(mix, recipe.echo->delay, recipe.echo->feedback);
  if (recipe.reverb) AddReverb(mix, recipe.reverb->amount, recipe.reverb->seconds);
  // Room for the filters to ring out.
  mix.resize(mix.size() + SampleCount(0.1));
  ApplyFilter(mix, FilterKind::HighPass, kLowestHertz);
  ApplyFilter(mix, FilterKind::LowPass, kHighestHertz);
  return mix;
}

// Silence in front would be felt as lag, and a long faint tail would keep a source busy.
void Trim(Samples& samples) {
  const float floor = Peak(samples) * FromDecibels(kInaudibleDecibels);
  const auto isAudible = [floor](float sample) { return std::abs(sample) > floor; };
  while (!samples.empty() && !isAudible(samples.back())) samples.pop_back();
  samples.erase(samples.begin(), std::ranges::find_if(samples, isAudible));
}

void SoftenEdges(Samples& samples) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float sinceStart = static_cast<float>(i) / kSampleRate;
    const float untilEnd = static_cast<float>(samples.size() - 1 - i) / kSampleRate;
    samples[i] *= std::min({1.0f, sinceStart / kFadeInSeconds, untilEnd / kFadeOutSeconds});
  }
}

}  // namespace

void BakeSound(const std::string& source, const std::string& output) {
  const Recipe recipe = ReadRecipe(DataNode::Load(source));
  Workshop workshop(source);
  Samples mix = Mix(recipe, workshop);
  if (recipe.loopSeconds) {
    FoldIntoLoop(mix, SampleCount(*recipe.loopSeconds));
  } else {
    Trim(mix);
    SoftenEdges(mix);
  }
  const std::span channels(&mix, 1);
  if (!Level(channels, SampleCount(kLoudnessWindowSeconds), recipe.loudness)) {
    workshop.Fail("the sound is silent");
  }
  StoreBytes(output, EncodeWav(channels));
}

}  // namespace mirt::bake
