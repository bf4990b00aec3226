#pragma once

#include <string>

#include "pairconnect/rules/scoring.h"

// What the game keeps among the preferences, outside the save file.
namespace mirt::pairconnect {

namespace GameDataMgr {

int HighScore();
// Keeps the higher.
void SubmitHighScore(int score);

// What is left in the level being played.
int Hint();
void SetHint(int count);
int Swap();
void SetSwap(int count);

}  // namespace GameDataMgr

LevelState GetLevelState(const Level& level);
// Never lowers it.
void SaveLevelState(const Level& level, LevelState state);
bool IsMissionOpen(int missionId);
// The stars won and the stars there are: "5/60".
std::string GetStarMission(const Mission& mission);

// Opens the next level, or after a mission's last the next mission.
void FinishLevel(const Level& level);
// Through all missions. Null after the very last.
const Level* LevelAfter(const Level& level);

}  // namespace mirt::pairconnect
