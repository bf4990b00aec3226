#pragma once

#include <vector>

#include "core/state/object_ids.h"
#include "engine/base/handle.h"

namespace mirt {

class Entity;
class EntityFinal;
class Fish;

namespace UtilsMirt {

// Whether the fish may be attacked or eaten; with `isCheckToDrop`, whether it may drop its coin.
bool IsValidFood_Fish(const Fish* fish, bool isCheckToDrop = false);

// Whether a Goldie of that size, or of any for `None`, is there for the taking. The swallowed
// are let through only with `isCheckCollected` and without `isCheckSwallow`.
bool IsValidFood_Guppy(const Fish* guppy, E_FishChildId size, bool isCheckCollected = true,
                       bool isCheckSwallow = true);

// For a Piranha or a Terrijaw.
bool IsValidFood_Carnivore(const Fish* fish);

bool IsValidFood_Money(const Entity* coin);

// The nearest entry that the searcher would take, depth included. `isRandomized` makes a boss
// choose among the newest few fish instead.
Entity* GetNearestTarget(const EntityFinal& searcher, const std::vector<Handle<Entity>>& targets,
                         bool isRandomized = false);

}  // namespace UtilsMirt

// The live list in which a kind of fish looks for food.
const std::vector<Handle<Entity>>* FoodListOf(E_FishId fishType);

}  // namespace mirt
