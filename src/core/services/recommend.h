#pragma once

#include <string>
#include <string_view>

// Asking the player to rate the game, and telling others of it.
namespace mirt::UtilsMirt {

// Asks the platform for a review. False once the player has been asked often enough.
bool RateApp();
// Puts the question in an alert, whose yes leads to the store.
void AskToRate();
// Whether the settings name the game's page. Without one, hide the button that leads there.
bool HasAppStoreLink();
void GoToAppStoreLink();

// The lines that end a shared text: each store link that is set, and the hashtags.
std::string ShareFooter(std::string_view linkIos, std::string_view linkAndroid);
// With the game's own links.
std::string ShareFooter();
void ShareApp();

}  // namespace mirt::UtilsMirt
