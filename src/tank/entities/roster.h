#pragma once

#include <algorithm>

#include "core/state/gb.h"
#include "engine/base/math.h"

// The bookkeeping that every kind of tank object shares: numbers, depths and lists.

namespace mirt {

class EntityFinal;

// The parent of everything that lives in the tank.
SceneObject& TankRoot();

// The next `uuid`.
int CreateUuid();

// A new `M_FishSaved`, `M_PetSaved` or `M_BossSaved`, numbered.
template <class Record>
std::shared_ptr<Record> CreateCreatureSaved() {
  auto record = std::make_shared<Record>();
  record->mEntitySaved.uuid = CreateUuid();
  return record;
}

enum class DepthBand { Pet, Boss, Fish, Item };
float NextDepth(DepthBand band);

// `position`, unless it is `kAnywhere`.
Vec2 ChoosePosition(Vec2 position);

// The saved list of the mode that is being played. A rush scene keeps none.
template <class Record>
SharedList<Record>* RunList(SharedList<Record>& adventure, PerZenTank<Record>& zenTanks) {
  if (GB.modeGame == E_Mode::Adventure) return &adventure;
  return GB.modeGame == E_Mode::VirtualTank ? &zenTanks[GB.idVTTankCurrent] : nullptr;
}

template <class Record>
void AddToRun(SharedList<Record>* list, const std::shared_ptr<Record>& record) {
  if (list) list->push_back(record);
}

template <class Record>
void RemoveFromRun(SharedList<Record>* list, const std::shared_ptr<Record>& record) {
  if (list) std::erase(*list, record);
}

// Adds to a live list, or removes from it.
void Arrange(EntityList& list, Entity& entity, bool isRemoved);

// The newest pet of that kind in the tank, or none.
EntityFinal* FindPet(E_PetId petId);
// Whether there is one, and it is not resting.
bool IsPetAtWork(E_PetId petId);

}  // namespace mirt
