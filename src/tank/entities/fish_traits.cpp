/*
 * One table holds what sets the base kinds of fish apart: the sound of their splash, whether they
 * grow, and how large their bubbles and blood are drawn. TraitsOf finds the row of a kind, and the
 * two scale functions go by size only for kinds that grow.
 */
#include "tank/entities/fish_traits.h"

#include "core/audio/sound.h"
#include "core/state/ids.h"

namespace mirt {
namespace {

constexpr Sound kSmallSplash = acSound_JumpWater;
constexpr Sound kMediumSplash = acSound_JumpWaterMedium;
constexpr Sound kBigSplash = acSound_JumpWaterBig;

// Rows are found by position, so they must stand in the order of `kBaseFish`; a row out of place
// gives a fish the traits of another.
constexpr FishTraits kTraits[kBaseFish.size()] = {
    {.splash = kSmallSplash, .grows = true},                       // Goldie
    {.splash = kMediumSplash, .bloodScale = 1.2f},                 // Piranha
    {.splash = kSmallSplash},                                      // Urchin
    {.splash = kSmallSplash},                                      // UrchinRed
    {.splash = kMediumSplash},                                     // Starfish
    {.splash = kMediumSplash},                                     // Clam
    {.splash = kMediumSplash},                                     // Booling
    {.splash = kSmallSplash, .grows = true},                       // Jelly
    {.splash = kSmallSplash, .grows = true},                       // Mom
    {.splash = kBigSplash, .bubbleScale = 2, .bloodScale = 1.8f},  // Terrijaw
};

}  // namespace

const FishTraits& TraitsOf(E_FishId fishType) { return kTraits[kBaseFish.IndexOf(fishType)]; }

float BubbleScale(E_FishId fishType, E_FishChildId size) {
  const FishTraits& traits = TraitsOf(fishType);
  // A Goldie gets 1.1 when small, 1.3 when medium and its row's 1.5 when larger; a Terrijaw gets 2
  // at any size.
  return traits.grows ? BySize(size, 1.1f, 1.3f, traits.bubbleScale) : traits.bubbleScale;
}

float BloodScale(E_FishId fishType, E_FishChildId size) {
  const FishTraits& traits = TraitsOf(fishType);
  return traits.grows ? BySize(size, 0.6f, 0.8f, traits.bloodScale) : traits.bloodScale;
}

}  // namespace mirt
