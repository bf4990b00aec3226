#pragma once

namespace mirt {

// Whether there are more pets than come to a level, so that the player chooses among them.
bool HasChoiceOfPets();
// With no choice to make, every pet comes, the newest first.
void TakeAllPets();
// The first time that there is a choice, nothing is chosen yet.
void PrepareChoiceOfPets();

}  // namespace mirt
