#pragma once

#include <vector>

#include "core/state/object_ids.h"

// The pets chosen for the current mode: the next adventure level, the next rush scene or the
// current Zen tank.
namespace mirt::pet_selection {

// In the order in which they were chosen.
std::vector<E_PetId> Chosen();
bool Contains(E_PetId pet);
int FreeSlots();

// Drops a chosen pet, and takes any other while a slot is free.
void Toggle(E_PetId pet);
// A running Zen tank also loses the pets that were dropped and gains the new ones.
void Store();

}  // namespace mirt::pet_selection
