#include "playtest/bots/tank/census.h"

#include <algorithm>

namespace mirt::playtest::tank {
Census::Census(const Memory& memory) : memory_(memory) {
  for (const FishSeen& fish : memory.Now().fish) {
    if (!fish.isDead) fish_.push_back(&fish);
  }
}

int Census::Count(E_FishId kind) const {
  return static_cast<int>(std::ranges::count(fish_, kind, &FishSeen::kind));
}

int Census::Count(E_FishId kind, E_FishChildId size) const {
  return static_cast<int>(std::ranges::count_if(
      fish_, [=](const FishSeen* fish) { return fish->kind == kind && fish->size == size; }));
}

// A hunter takes its prey when it likes, so only its paleness shows that it wants more.
int Census::CountPeckish(E_FishId kind) const {
  return static_cast<int>(std::ranges::count_if(
      fish_, [&](const FishSeen* fish) { return fish->kind == kind && memory_.IsPale(*fish); }));
}

bool Census::IsAnyArriving() const { return std::ranges::any_of(fish_, &FishSeen::isArriving); }

bool EatsPellets(const FishSeen& fish) {
  return fish.kind == E_FishId::Goldie || fish.kind == E_FishId::Mom;
}

// A see-through boss lets shots pass, and the heavy one shrugs them off while it slams.
std::vector<const BossSeen*> BossesInReach(const TankView& view) {
  std::vector<const BossSeen*> bosses;
  for (const BossSeen& boss : view.bosses) {
    const bool isSlamming = boss.kind == E_BossId::Nine && boss.isSecondAttack;
    if (!boss.isDead && !boss.isArriving && !boss.isGhostly && !isSlamming) bosses.push_back(&boss);
  }
  return bosses;
}

}  // namespace mirt::playtest::tank
