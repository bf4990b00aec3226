#pragma once

#include "core/state/progress_ids.h"
#include "engine/base/callback.h"

// What the main menu and the level selector share on the way into the adventure.
namespace mirt {

class Component;

int StarsOf(E_LevelId level);

// Goes to the tank, which resumes the saved run while `GB.isAvailableGameSaved` is set.
void EnterAdventureTank(Component& host);
// Declining gives the saved run up for good, and then runs the action.
void AskToResumeAdventure(Component& host, Action onDeclined);

// Whether the player can be led to the game's page in a store.
bool CanAskToRate();

}  // namespace mirt
