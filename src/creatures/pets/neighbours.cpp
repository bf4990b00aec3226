#include "creatures/pets/neighbours.h"

namespace mirt {

bool IsYoung(const Fish& fish) {
  return fish.fishChildId == E_FishChildId::Small || fish.fishChildId == E_FishChildId::Medium;
}

std::vector<Boss*> ValidBosses() {
  std::vector<Boss*> bosses;
  for (const Entity* entry : GB.bossCurrent | std::views::reverse) {
    if (entry && UtilsMirt::IsValidBoss(entry->bossComp)) bosses.push_back(entry->bossComp);
  }
  return bosses;
}

}  // namespace mirt
