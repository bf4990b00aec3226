#pragma once

#include <string>

namespace mirt::match3 {

// The level that was chosen on the map.
inline constexpr char kOpenLevelKey[] = "OpenLevel";
inline constexpr char kReachedLevelKey[] = "ReachedLevel";

// Of a level's stars, and of its best score.
std::string GetLevelKey(int level);
std::string GetScoreKey(int level);

// A weaker replay lowers nothing.
void StoreWin(int level, int stars, int score);

}  // namespace mirt::match3
