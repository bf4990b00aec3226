/*
 * Edits the list of chosen pets that belongs to the current mode. The Zen tank and the adventure
 * keep whole pet records, while a rush scene keeps bare kinds, so the functions branch on whether
 * Records gives a list. Toggle changes only the list; Store saves it and brings a running Zen tank
 * into line.
 */
#include "screens/inventory/pet_selection.h"

#include <algorithm>

#include "core/persistence/stored_keys.h"
#include "creatures/pets/pet.h"
#include "creatures/pets/pet_spawning.h"
#include "screens/inventory/scene_below.h"
#include "tank/rules/mode.h"

namespace mirt::pet_selection {
namespace {

// None for a rush scene, which is never resumed and so keeps only the kinds.
SharedList<M_PetSaved>* Records() {
  if (UtilsMirt::isVirtualTank()) return &GB.petVTTank[GB.idVTTankCurrent];
  return UtilsMirt::IsAdventure() ? &GB.petAdventure : nullptr;
}

Pet* LivePet(E_PetId kind) {
  const auto live = std::ranges::find(GB.petCurrent, kind, [](auto& pet) { return pet->petId; });
  return live == GB.petCurrent.end() ? nullptr : (*live)->petComp;
}

// A pet that is dropped and taken again while it swims goes on with the record that it has.
std::shared_ptr<M_PetSaved> RecordFor(E_PetId kind) {
  const Pet* live = IsInZenTank() ? LivePet(kind) : nullptr;
  return live ? live->mPetSaved : UtilsMirt::CreatePetSaved(kind);
}

// Pets in the water with no record go first, then records with no live pet are restored. A pet
// dropped and taken again before Store matches both checks and swims on undisturbed.
void MatchLivePets(const SharedList<M_PetSaved>& records) {
  for (const Entity* pet : EntityList(GB.petCurrent)) {
    if (!Contains(pet->petId)) pet->petComp->DestroyManually();
  }
  for (const auto& record : records) {
    if (!LivePet(record->petId)) UtilsMirt::RestorePet(record);
  }
}

}  // namespace

std::vector<E_PetId> Chosen() {
  const auto* records = Records();
  if (!records) return GB.ARRAY_SELECTED_PETS_RUSH;
  std::vector<E_PetId> pets;
  for (const auto& record : *records) pets.push_back(record->petId);
  return pets;
}

bool Contains(E_PetId pet) { return std::ranges::count(Chosen(), pet) > 0; }

int FreeSlots() { return GB.QUANTITY_SLOT_PET - static_cast<int>(Chosen().size()); }

void Toggle(E_PetId pet) {
  // Must be worked out before the erase below: afterwards a dropped pet would no longer count as
  // chosen and would be taken straight back. With no free slot, an unchosen pet leaves the list as
  // it was.
  const bool isTaken = !Contains(pet) && FreeSlots() > 0;
  if (auto* records = Records()) {
    std::erase_if(*records, [pet](const auto& record) { return record->petId == pet; });
    if (isTaken) records->push_back(RecordFor(pet));
  } else {
    std::erase(GB.ARRAY_SELECTED_PETS_RUSH, pet);
    if (isTaken) GB.ARRAY_SELECTED_PETS_RUSH.push_back(pet);
  }
}

void Store() {
  const auto* records = Records();
  if (!records) return SaveField(GB.ARRAY_SELECTED_PETS_RUSH);
  if (IsInZenTank()) MatchLivePets(*records);
  SaveField(*records);
}

}  // namespace mirt::pet_selection
