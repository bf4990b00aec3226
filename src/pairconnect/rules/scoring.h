#pragma once

#include "pairconnect/rules/missions.h"

namespace mirt::pairconnect {

inline constexpr int kPointsPerPair = 10;
inline constexpr int kHintsPerLevel = 3;
inline constexpr int kShufflesPerLevel = 2;
inline constexpr int kMostStars = 3;

// Stored as numbers.
enum class LevelState { IsLock, IsOpen, IsOneStar, IsTwoStar, IsThreeStar };

int StarsOf(LevelState state);

// In whole seconds.
float TimeFor(const Level& level);
// The seconds until an advertisement is offered for one more, in a level of that length.
float HintCooldown(float timePlay);
float SwapCooldown(float timePlay);

// The running score with the bonus for the time left and the factor for a wide board.
int FinalScore(const Level& level, int score, float secondsLeft);
LevelState GetLevelStateFromTime(float secondsLeft, float timePlay);

}  // namespace mirt::pairconnect
