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
};

}  // namespace

void SetUpTankLayers() {
  for (int each = kNothing; each <= kBullet; ++each) SetLayerMeetsOnly(each, {});
  for (const auto& [own, others] : kMeetings) {
    for (int other = kNothing; other <= kBullet; ++other) {
      if (others.Has(other)) SetLayersMeet(own, other, true);
    }
  }
}

}  // namespace mirt
