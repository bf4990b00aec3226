#pragma once

// Asking the player to rate the game, and telling others of it.
namespace mirt::UtilsMirt {

// Asks the platform for a review. False once the player has been asked often enough.
bool RateApp();
// Puts the question in an alert, whose yes leads to the store.
void AskToRate();
// Whether the settings name the game's page. Without one, hide the button that leads there.
bool HasAppStoreLink();
void GoToAppStoreLink();

void ShareApp();

}  // namespace mirt::UtilsMirt
