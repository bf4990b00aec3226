#pragma once

// The ways into a level and out of it.

#include <string>

namespace mirt::kit {
class Popup;
}

namespace mirt::match3 {

// "Level 12", or the rush variant's name.
std::string LevelTitle();

// Spends a life on the level that is chosen on the map, unless it cannot be loaded.
void StartGame();
void StartGameRush();
// If a level is being played, it stands still until the popup has closed.
void PauseDuring(kit::Popup& popup);

// Each shows an advertisement when one is due, and then the map, or after a rush the main menu.
void GoToNextLevel();
void BackToMap();
// To the map, with the menu of the same level open.
void ReplayLevel();

}  // namespace mirt::match3
