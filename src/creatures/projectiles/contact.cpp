/*
 * Decides which fish the weapons may harm or aim at, by the validity check and the shield.
 */
#include "creatures/projectiles/contact.h"

#include "core/state/gb.h"
#include "engine/base/random.h"
#include "tank/entities/fish.h"
#include "tank/entities/targeting.h"

namespace mirt {
namespace {

Fish* DrawFish() {
  const Entity* entry = RulesRandom().Pick(GB.fishCurrent_All);
  return entry ? entry->fishComp : nullptr;
}

}  // namespace

bool IsVulnerable(const Fish* fish) {
  // The order matters: the first check screens out null before the shield is read.
  return UtilsMirt::IsValidFood_Fish(fish) && !fish->mEntitySaved->isShielding;
}

void KillFishOf(const Collider& collider) {
  if (Fish* fish = FishOf(collider); IsVulnerable(fish)) fish->DieForced();
}

Fish* DrawVictim() {
  if (GB.fishCurrent_All.empty()) return nullptr;
  Fish* first = DrawFish();
  // The second draw is returned unchecked, so a caller may get null or a fish that cannot be
  // attacked.
  return UtilsMirt::IsValidFood_Fish(first) ? first : DrawFish();
}

}  // namespace mirt
