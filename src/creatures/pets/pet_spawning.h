#pragma once

#include <memory>

#include "core/state/object_ids.h"
#include "tank/entities/spawning.h"

namespace mirt {

class Pet;
struct M_PetSaved;

struct PetArrival {
  Vec2 position = kAnywhere;  // not read when it jumps in
  bool isJumpIn = false;
};

// The run's list of pets is the player's choice, so nothing here adds to it.
namespace UtilsMirt {

// A numbered record that is in no list yet.
std::shared_ptr<M_PetSaved> CreatePetSaved(E_PetId petId);
// A new pet, on a record that has not been used. None, with an error, for a kind that is no pet.
Pet* AddNewPet(std::shared_ptr<M_PetSaved> record, const PetArrival& arrival = {});
Pet* AddNewPet(E_PetId petId, const PetArrival& arrival = {});
// The pet of a record that was saved, or of one just chosen for a Zen tank.
Pet* RestorePet(std::shared_ptr<M_PetSaved> record);
// Enters a pet in the live list, or takes it out of it and out of the run.
void ArrangePet(Pet& pet, bool isRemoved);
// Makes the pets that need a moment before a fight take it.
void CalculatePetsTimerPreparing();

}  // namespace UtilsMirt
}  // namespace mirt
