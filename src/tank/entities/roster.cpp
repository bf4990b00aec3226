/*
 * Gives tank objects their shared parent, numbers, depths and places in the live lists, and looks
 * up pets by kind. The uuid counter is kept in `GB`, while the depth counters belong to the
 * current run.
 */
#include "tank/entities/roster.h"

#include <ranges>

#include "core/state/cs_tank.h"
#include "core/state/run_records.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "tank/entities/entity_final.h"
#include "tank/entities/spawning.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

struct Band {
  int M_GameSaved::* counter;
  int lowest;
  int highest;
};

// In the order of `DepthBand`.
constexpr Band kBands[] = {
    {&M_GameSaved::zOrderPet, CS::Z_ORDER_PET, CS::Z_ORDER_PET_MAX},
    {&M_GameSaved::zOrderBoss, CS::Z_ORDER_BOSS, CS::Z_ORDER_BOSS_MAX},
    {&M_GameSaved::zOrderFish, CS::Z_ORDER_FISH, CS::Z_ORDER_FISH_MAX},
    {&M_GameSaved::zOrderItem, CS::Z_ORDER_ITEM, CS::Z_ORDER_ITEM_MAX},
};

}  // namespace

SceneObject& TankRoot() {
  static Handle<SceneObject> root;
  // Made on first use, and again if the handle has become empty.
  if (!root) root = SceneRoot().AddChild("Tank");
  return *root;
}

int CreateUuid() { return GB.uidFishVTTank++; }

float NextDepth(DepthBand band) {
  const auto& [counter, lowest, highest] = kBands[ToInt(band)];
  int& depth = CurrentRun().*counter;
  // With a band of 10 to 20, a counter of 0 gives 11, 15 gives 16, and 20 wraps round to 10.
  depth = depth >= highest ? lowest : std::max(depth, lowest) + 1;
  return static_cast<float>(depth);
}

Vec2 ChoosePosition(Vec2 position) {
  if (position != kAnywhere) return position;
  return {RulesRandom().Float(-1, 1), RulesRandom().Float(-1, 1)};
}

// Adding does not look for duplicates. Removing takes out every entry of the entity, and does
// nothing if there is none.
void Arrange(EntityList& list, Entity& entity, bool isRemoved) {
  if (isRemoved) {
    std::erase(list, &entity);
  } else {
    list.emplace_back(entity);
  }
}

EntityFinal* FindPet(E_PetId petId) {
  for (const Entity* pet : GB.petCurrent | std::views::reverse) {
    if (pet && pet->petId == petId) return pet->creatureComp;
  }
  return nullptr;
}

bool IsPetAtWork(E_PetId petId) {
  const EntityFinal* pet = FindPet(petId);
  return pet && !pet->mEntitySaved->isResting;
}

}  // namespace mirt
