/*
 * Decides what a creature may eat or attack and picks its target. FoodListOf names the live list
 * for a kind of fish, and GetNearestTarget walks a list, asks Suits about the entries and keeps
 * the closest. Suits branches on whether the searcher is a boss, a fish or a pet, and relies on
 * the IsValidFood functions, which read the state in the saved records and accept null.
 */
#include "tank/entities/targeting.h"

#include <limits>
#include <ranges>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/fish.h"
#include "tank/items/money.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace UtilsMirt {
namespace {

constexpr std::size_t kRandomCandidates = 4;

bool SuitsBoss(const EntityFinal& boss, const Entity& entry) {
  // Boss Five with a food group other than Fish does not look at the entry: it takes everything
  // for Normal and nothing for the rest.
  if (boss.bossId == E_BossId::Five && boss.foodGroup != E_FoodGroup::Fish) {
    return boss.foodGroup == E_FoodGroup::Normal;
  }
  return IsValidFood_Fish(entry.fishComp);
}

bool SuitsPet(const EntityFinal& pet, const Entity& entry) {
  switch (pet.foodGroup) {
    case E_FoodGroup::Money:
      return IsValidFood_Money(&entry);
    case E_FoodGroup::Fish:
      return IsValidFood_Fish(entry.fishComp);
    case E_FoodGroup::Boss: {
      if (!entry.bossComp) return false;
      const M_EntitySaved& boss = *entry.creatureComp->mEntitySaved;
      return !boss.isSpawning && !boss.isDead;
    }
    case E_FoodGroup::Normal:
      break;
  }
  return false;
}

bool SuitsFish(const EntityFinal& fish, const Entity& entry) {
  if (entry.foodComp) return true;
  if (entry.moneyComp) return IsValidFood_Money(&entry);
  // Null when the entry is no fish. The checks below refuse null, and the extra Booling test reads
  // `prey` only after its check has passed.
  const Fish* prey = entry.fishComp;
  using enum E_FishChildId;
  switch (fish.fishType) {
    case E_FishId::Piranha:
      return IsValidFood_Guppy(prey, Small);
    case E_FishId::Urchin:
      return IsValidFood_Guppy(prey, Large);
    case E_FishId::Clam:
      return IsValidFood_Guppy(prey, Star);
    case E_FishId::Booling:
      return IsValidFood_Guppy(prey, Small) && !prey->isBeingShotByBottle;
    case E_FishId::UrchinRed:
    case E_FishId::Terrijaw:
      return IsValidFood_Carnivore(prey);
    default:
      return false;
  }
}

bool Suits(const EntityFinal& searcher, const Entity& entry) {
  if (searcher.IsBoss()) return SuitsBoss(searcher, entry);
  return searcher.fishComp ? SuitsFish(searcher, entry) : SuitsPet(searcher, entry);
}

// Depth counts, so each creature has favourites of its own and a shoal does not all chase one.
float DistanceSquared(const Entity& from, const Entity& to) {
  const Vec2 offset = to.Position() - from.Position();
  const float depth = to.Object().Depth() - from.Object().Depth();
  // The square is enough for comparing. An offset of (3, 4) with a depth difference of 12 gives 9
  // + 16 + 144 = 169.
  return Dot(offset, offset) + depth * depth;
}

Entity* PickAmongNewest(const EntityFinal& searcher, const EntityList& targets) {
  // Searchers other than bosses, and boss Four, get no target from a randomized search here.
  if (!searcher.IsBoss() || searcher.bossId == E_BossId::Four) return nullptr;
  std::vector<Entity*> candidates;
  for (Entity* entry : targets | std::views::reverse) {
    if (entry && IsValidFood_Fish(entry->fishComp)) candidates.push_back(entry);
    // The walk starts at the newest entry and unfit ones do not count, so with ten fish of which
    // the newest two are dead, the choice is among the four before those.
    if (candidates.size() == kRandomCandidates) break;
  }
  return candidates.empty() ? nullptr : RulesRandom().Pick(candidates);
}

}  // namespace

bool IsValidFood_Fish(const Fish* fish, bool isCheckToDrop) {
  if (!fish || (fish->mFishSaved->isBoughtForVTTank && !isCheckToDrop)) return false;
  const M_EntitySaved& saved = *fish->mEntitySaved;
  if (saved.isSpawning || saved.isDead) return false;
  if (fish->fishType != E_FishId::Goldie) return true;
  // `isCheckToDrop` lets bought fish through above, but adds the shield as a reason to refuse a
  // Goldie.
  return !saved.isCollected && !saved.isBeingSwallowed && !(isCheckToDrop && saved.isShielding);
}

// The kind is not checked, so the caller must pass a fish that is known to be a Goldie, such as
// one from `fishCurrent_Guppy`.
bool IsValidFood_Guppy(const Fish* guppy, E_FishChildId size, bool isCheckCollected,
                       bool isCheckSwallow) {
  if (!guppy || guppy->mFishSaved->isBoughtForVTTank) return false;
  if (size != E_FishChildId::None && size != guppy->fishChildId) return false;
  const M_EntitySaved& saved = *guppy->mEntitySaved;
  if (saved.isDead || saved.isShielding || (isCheckCollected && saved.isCollected)) return false;
  // With the default flags a swallowed Goldie is refused. Turning `isCheckCollected` off ignores
  // collection but still refuses the swallowed.
  return !saved.isBeingSwallowed || (isCheckCollected && !isCheckSwallow);
}

bool IsValidFood_Carnivore(const Fish* fish) {
  return fish && !fish->mFishSaved->isBoughtForVTTank && !fish->mEntitySaved->isDead &&
         !fish->mEntitySaved->isCollected;
}

bool IsValidFood_Money(const Entity* coin) {
  return coin && coin->moneyComp && !coin->moneyComp->mMoneySaved->isCollected;
}

Entity* GetNearestTarget(const EntityFinal& searcher, const EntityList& targets,
                         bool isRandomized) {
  // A list with fewer than two entries falls through to the search for the nearest, even when
  // randomized.
  if (isRandomized && targets.size() >= 2) return PickAmongNewest(searcher, targets);
  Entity* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (Entity* entry : targets | std::views::reverse) {
    if (!entry || !Suits(searcher, *entry)) continue;
    // The comparison is strict and the walk goes from newest to oldest, so the newest wins a tie.
    if (const float distance = DistanceSquared(searcher, *entry); distance < least) {
      least = distance;
      nearest = entry;
    }
  }
  return nearest;
}

}  // namespace UtilsMirt

// Null for a kind without a list here, so callers must check. Clam, Starfish and Jelly have pellet
// lists of their own in a Zen tank, and hunt Goldies or gems elsewhere.
const EntityList* FoodListOf(E_FishId fishType) {
  const bool isZen = UtilsMirt::isVirtualTank();
  using enum E_FishId;
  switch (fishType) {
    case Goldie:
    case Mom:
      return &GB.foodsCurrent;
    case Piranha:
    case Urchin:
    case Booling:
      return &GB.fishCurrent_Guppy;
    case UrchinRed:
    case Terrijaw:
      return &GB.fishCurrent_Carnivore;
    case Clam:
      return isZen ? &GB.foodsCurrent_Food2 : &GB.fishCurrent_Guppy;
    case Starfish:
      return isZen ? &GB.foodsCurrent_Food3 : &GB.moneyCurrent_Gem1;
    case Jelly:
      return isZen ? &GB.foodsCurrent_Food4 : &GB.moneyCurrent_Gem2;
    default:
      return nullptr;
  }
}

}  // namespace mirt
