/*
 * Brings pets into the tank and takes them out of the live list again. A new record and a saved
 * one go down the same path through Spawn, which builds the object, ties the record to it, starts
 * it and only then lists it in GB.petCurrent.
 */
#include "creatures/pets/pet_spawning.h"

#include "creatures/pets/pet.h"
#include "creatures/pets/pet_templates.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "tank/entities/roster.h"

namespace mirt::UtilsMirt {
namespace {

Pet* Spawn(const std::shared_ptr<M_PetSaved>& record, bool isNew, const PetArrival& arrival) {
  // The table lookups index by this id without a test of their own, so a bad id has to stop here;
  // callers then get null.
  if (!kAllPets.Contains(record->petId)) {
    LogError("No template makes the pet {}", ToInt(record->petId));
    return nullptr;
  }
  Pet& pet = Instantiate(BuildPet, TankRoot(), record->petId);
  pet.Object().SetDepth(NextDepth(DepthBand::Pet));
  pet.mPetSaved = record;
  pet.BindRecord(record, isNew);
  pet.InitPet(arrival.isJumpIn, arrival.position);
  ArrangePet(pet, false);
  return &pet;
}

}  // namespace

std::shared_ptr<M_PetSaved> CreatePetSaved(E_PetId petId) {
  auto record = CreateCreatureSaved<M_PetSaved>();
  record->petId = petId;
  return record;
}

Pet* AddNewPet(std::shared_ptr<M_PetSaved> record, const PetArrival& arrival) {
  return Spawn(record, true, arrival);
}

Pet* AddNewPet(E_PetId petId, const PetArrival& arrival) {
  return AddNewPet(CreatePetSaved(petId), arrival);
}

Pet* RestorePet(std::shared_ptr<M_PetSaved> record) {
  return Spawn(record, false, {.position = {record->mEntitySaved.x, record->mEntitySaved.y}});
}

void ArrangePet(Pet& pet, bool isRemoved) {
  Arrange(GB.petCurrent, pet, isRemoved);
  // Entering a pet leaves the run's list alone; removal takes its record out of that too.
  if (isRemoved) RemoveFromRun(RunList(GB.petAdventure, GB.petVTTank), pet.mPetSaved);
}

void CalculatePetsTimerPreparing() {
  for (const Entity* pet : GB.petCurrent) {
    if (pet) pet->petComp->PrepareForWave();
  }
}

}  // namespace mirt::UtilsMirt
