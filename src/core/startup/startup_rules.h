#pragma once

namespace mirt::UtilsMirt {

// The rules of the tank game that start-up needs. They are defined in tank/rules/.

// Builds the table of the scores that the player levels need.
void CalculateArrayScoreLevelUp();
// Looks up `GB.scoreLevelUp` for the player's level.
void SetScoreLevelUp();
// Rebuilds `GB.petsUnlocked` from the furthest level and the share reward.
void CreateListPetsUnlocked();
// Adds to the player's score, with a level-up at each threshold that it reaches, each with its
// popup when `isShown`, and stores the level and the score. What is over a threshold is carried on.
// A launch settles with it the score that a win still owes.
void AddScoreWithLevelUps(int score, bool isShown);
// Fills in the rewards of `CS::MISSIONS`, which each rebuild of the language tables clears.
void CalculateRewardsForMissions();

}  // namespace mirt::UtilsMirt
