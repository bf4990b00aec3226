#pragma once

#include <vector>

#include "core/state/object_ids.h"

namespace mirt {
class Boss;
class Fish;
}  // namespace mirt

namespace mirt::playtest {

// The living fish of the tank, as a player would count them.
class Census {
 public:
  Census();

  const std::vector<const Fish*>& All() const { return fish_; }
  int Count(E_FishId kind) const;
  int Count(E_FishId kind, E_FishChildId size) const;
  // Those that are hungry or will be by the time that a meal has arrived.
  int CountPeckish(E_FishId kind) const;
  int PelletEaters() const { return Count(E_FishId::Goldie) + Count(E_FishId::Mom); }
  // Those that live on small Goldies.
  int FryEaters() const { return Count(E_FishId::Piranha) + Count(E_FishId::Booling); }
  bool IsAnyArriving() const;
  // Coins a second, roughly.
  float Income() const;

 private:
  std::vector<const Fish*> fish_;
};

bool EatsPellets(const Fish& fish);
float SecondsToStarve(const Fish& fish);

// Those that a shot would hurt.
std::vector<const Boss*> BossesInReach();

}  // namespace mirt::playtest
