#include "tank/entities/layers.h"

#include "engine/physics/layers.h"

namespace mirt {
namespace {

using namespace layer;

struct Meeting {
  int layer;
  LayerMask others;
};

// Each pair is listed once.
constexpr Meeting kMeetings[] = {
    {kSolid, LayerMask::Of(kGround, kPlatform)},
    {kItem, LayerMask::Of(kGround, kPlatform, kCollector)},
    {kFish, LayerMask::Of(kItem, kFish, kTeleport)},
    {kBossWeapon, LayerMask::Of(kFish, kItem, kGround, kPlatform)},
    {kPetWeapon, LayerMask::Of(kTriggerWeakness, kFish)},
    {kBullet, LayerMask::Of(kTriggerWeakness, kGround, kPlatform)},
    // A fish would only be told of them, thousands of times a second.
    {kCoin, LayerMask::Of(kGround, kPlatform, kBossWeapon, kCollector)},
};

}  // namespace

void SetUpTankLayers() {
  for (int each = kNothing; each <= kLastLayer; ++each) SetLayerMeetsOnly(each, {});
  for (const auto& [own, others] : kMeetings) {
    for (int other = kNothing; other <= kLastLayer; ++other) {
      if (others.Has(other)) SetLayersMeet(own, other, true);
    }
  }
}

}  // namespace mirt
