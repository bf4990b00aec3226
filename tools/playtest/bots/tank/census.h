#pragma once

#include <vector>

#include "playtest/bots/tank/memory.h"

namespace mirt::playtest::tank {

// The living fish in view, as a player would count them.
class Census {
 public:
  explicit Census(const Memory& memory);

  const std::vector<const FishSeen*>& All() const { return fish_; }
  int Count(E_FishId kind) const;
  int Count(E_FishId kind, E_FishChildId size) const;
  // Those that have gone pale for want of food.
  int CountPeckish(E_FishId kind) const;
  int PelletEaters() const { return Count(E_FishId::Goldie) + Count(E_FishId::Mom); }
  // Those that live on small Goldies.
  int FryEaters() const { return Count(E_FishId::Piranha) + Count(E_FishId::Booling); }
  bool IsAnyArriving() const;

 private:
  const Memory& memory_;
  std::vector<const FishSeen*> fish_;
};

bool EatsPellets(const FishSeen& fish);

// Those that a shot would hurt, as far as one can tell.
std::vector<const BossSeen*> BossesInReach(const TankView& view);

}  // namespace mirt::playtest::tank
