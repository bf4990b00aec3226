#include "playtest/bots/tank/census.h"

#include <algorithm>

#include "core/state/cs_prices.h"
#include "core/state/gb.h"
#include "creatures/bosses/boss.h"
#include "tank/entities/fish.h"

namespace mirt::playtest {
namespace {

constexpr float kSecondsToServe = 2;

float IncomeOf(const Fish& fish) {
  const int* value = CS::MONEY_VALUE.Find(fish.dropMoneyType);
  return value && fish.dropTimer > 0 ? static_cast<float>(*value) / fish.dropTimer : 0;
}

}  // namespace

Census::Census() {
  for (const Handle<Entity>& entity : GB.fishCurrent_All) {
    if (!entity->fishComp->mEntitySaved->isDead) fish_.push_back(entity->fishComp);
  }
}

int Census::Count(E_FishId kind) const {
  return static_cast<int>(std::ranges::count(fish_, kind, &Fish::fishType));
}

int Census::Count(E_FishId kind, E_FishChildId size) const {
  return static_cast<int>(std::ranges::count_if(fish_, [=](const Fish* fish) {
    return fish->fishType == kind && fish->fishChildId == size;
  }));
}

int Census::CountPeckish(E_FishId kind) const {
  return static_cast<int>(std::ranges::count_if(fish_, [=](const Fish* fish) {
    return fish->fishType == kind &&
           fish->mEntitySaved->timerHungryElapsed + kSecondsToServe > fish->hungryTimer;
  }));
}

bool Census::IsAnyArriving() const {
  return std::ranges::any_of(fish_,
                             [](const Fish* fish) { return fish->mEntitySaved->isSpawning; });
}

float Census::Income() const {
  float income = 0;
  for (const Fish* fish : fish_) income += IncomeOf(*fish);
  return income;
}

bool EatsPellets(const Fish& fish) {
  return fish.fishType == E_FishId::Goldie || fish.fishType == E_FishId::Mom;
}

float SecondsToStarve(const Fish& fish) {
  return fish.hungryDeadTimer - fish.mEntitySaved->timerHungryElapsed;
}

std::vector<const Boss*> BossesInReach() {
  std::vector<const Boss*> bosses;
  for (const Handle<Entity>& entity : GB.bossCurrent) {
    const Boss& boss = *entity->bossComp;
    if (!boss.mEntitySaved->isDead && !boss.mEntitySaved->isSpawning &&
        !boss.mBossSaved->isInvincible) {
      bosses.push_back(&boss);
    }
  }
  return bosses;
}

}  // namespace mirt::playtest
