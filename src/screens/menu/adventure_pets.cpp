/*
 * Fills the list of pets for an adventure level, or empties it once when a choice first arises.
 */
#include "screens/menu/adventure_pets.h"

#include <ranges>

#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "creatures/pets/pet_spawning.h"

namespace mirt {
namespace {

// With more pets than these the player has to choose.
constexpr std::size_t kPetsThatAllCome = 3;

}  // namespace

bool HasChoiceOfPets() { return GB.petsUnlocked.size() > kPetsThatAllCome; }

void TakeAllPets() {
  GB.petAdventure.clear();
  for (const E_PetId pet : GB.petsUnlocked | std::views::reverse)
    GB.petAdventure.push_back(UtilsMirt::CreatePetSaved(pet));
}

void PrepareChoiceOfPets() {
  // Acts at exactly four unlocked pets and only once: with three there is no choice yet, and with
  // five an earlier selection is left alone.
  if (GB.petsUnlocked.size() != kPetsThatAllCome + 1 || GB.didGuide3) return;
  GB.didGuide3 = true;
  SaveField(GB.didGuide3);
  GB.petAdventure.clear();
}

}  // namespace mirt
