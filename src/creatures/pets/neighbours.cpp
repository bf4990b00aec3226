#include "creatures/pets/neighbours.h"

#include <algorithm>

namespace mirt {

bool IsYoung(const Fish& fish) {
  return fish.fishChildId == E_FishChildId::Small || fish.fishChildId == E_FishChildId::Medium;
}

bool IsAnyBossAlive() {
  return std::ranges::any_of(GB.bossCurrent, [](const Entity* boss) {
    return boss && !boss->bossComp->mEntitySaved->isDead;
  });
}

std::vector<Boss*> ValidBosses() {
  std::vector<Boss*> bosses;
  for (const Entity* entry : GB.bossCurrent | std::views::reverse) {
    if (entry && UtilsMirt::IsValidBoss(entry->bossComp)) bosses.push_back(entry->bossComp);
  }
  return bosses;
}

}  // namespace mirt
