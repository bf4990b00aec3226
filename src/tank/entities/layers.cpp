#include "tank/entities/layers.h"

#include "engine/physics/layers.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using namespace layer;

struct Meeting {
  int layer;
  LayerMask others;
};

// Each pair is listed once.
constexpr LayerMask kAllFish = LayerMask::Of(kFish, kGuppy, kCarnivore, kGuppyHunter,
                                             kCarnivoreHunter, kGemEater, kEvil, kHunter);
// Guppies, the mother and any fish turned evil eat pellets; so, in a Zen tank, do the clam, the
// jelly and the starfish.
constexpr LayerMask kPelletEaters = LayerMask::Of(kFish, kGuppy, kEvil);
constexpr LayerMask kZenPelletEaters = LayerMask::Of(kGuppyHunter, kGemEater);

// Each pair is listed once. A fish is told of a pellet, a coin or another fish only where it may
// eat it or be killed by it: the others would come by the thousand at every step.
constexpr Meeting kMeetings[] = {
    {kSolid, LayerMask::Of(kGround, kPlatform)},
    {kItem, LayerMask::Of(kGround, kPlatform, kCollector).With(kPelletEaters)},
    {kCoin, LayerMask::Of(kGround, kPlatform, kBossWeapon, kCollector)},
    {kGem, LayerMask::Of(kGround, kPlatform, kBossWeapon, kCollector, kGemEater, kEvil)},
    {kTeleport, kAllFish},
    {kBossWeapon, LayerMask::Of(kItem, kGround, kPlatform).With(kAllFish)},
    {kPetWeapon, LayerMask::Of(kTriggerWeakness).With(kAllFish)},
    {kBullet, LayerMask::Of(kTriggerWeakness, kGround, kPlatform)},
    {kEvil, kAllFish},
    {kHunter, LayerMask::Of(kGuppy)},
    {kGuppy, LayerMask::Of(kCarnivore, kGuppyHunter)},
    {kCarnivore, LayerMask::Of(kCarnivoreHunter)},
};

}  // namespace

void SetUpTankLayers() {
  for (int each = kNothing; each <= kLastLayer; ++each) SetLayerMeetsOnly(each, {});
  for (const auto& [own, others] : kMeetings) {
    for (int other = kNothing; other <= kLastLayer; ++other) {
      if (others.Has(other)) SetLayersMeet(own, other, true);
    }
  }
  for (int eater = kNothing; eater <= kLastLayer; ++eater) {
    if (kZenPelletEaters.Has(eater)) SetLayersMeet(kItem, eater, UtilsMirt::isVirtualTank());
  }
}

}  // namespace mirt
