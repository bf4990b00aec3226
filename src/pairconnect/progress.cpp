/*
 * Keeps the high score, the hints and shuffles left, and the state of levels and missions as
 * integers in the platform's preferences. Nothing is cached here, so each getter asks the store
 * again. When a level is finished, LevelAfter decides whether the next level of the same mission
 * or the next mission is unlocked.
 */
#include "pairconnect/progress.h"

#include <fmt/core.h>

#include "engine/base/math.h"
#include "platform/platform.h"

namespace mirt::pairconnect {
namespace {

constexpr std::string_view kHighScoreKey = "HighScoreKEY";
constexpr std::string_view kHintKey = "HintKEY";
constexpr std::string_view kSwapKey = "SwapKEY";
constexpr int kMissionsOpenAtFirst = 2;

enum class MissionState { IsLock, IsOpen };

platform::Store& Preferences() { return platform::Services().GetPreferences(); }

std::string LevelKey(const Level& level) { return fmt::format("{}{}", level.MissionID, level.ID); }
std::string MissionKey(int missionId) { return fmt::format("mission{}", missionId); }

}  // namespace

int GameDataMgr::HighScore() { return Preferences().GetInt(kHighScoreKey); }

void GameDataMgr::SubmitHighScore(int score) {
  if (score > HighScore()) Preferences().Set(kHighScoreKey, score);
}

int GameDataMgr::Hint() { return Preferences().GetInt(kHintKey, kHintsPerLevel); }
void GameDataMgr::SetHint(int count) { Preferences().Set(kHintKey, count); }
int GameDataMgr::Swap() { return Preferences().GetInt(kSwapKey, kShufflesPerLevel); }
void GameDataMgr::SetSwap(int count) { Preferences().Set(kSwapKey, count); }

LevelState GetLevelState(const Level& level) {
  // A mission's first level needs no stored value to be open, since whatever the store holds is
  // raised to IsOpen here. That is why opening a mission writes only the mission's own key.
  const LevelState least = level.ID == 0 ? LevelState::IsOpen : LevelState::IsLock;
  const auto stored = static_cast<LevelState>(Preferences().GetInt(LevelKey(level)));
  return Clamp(stored, least, LevelState::IsThreeStar);
}

void SaveLevelState(const Level& level, LevelState state) {
  // If level 4 already has two stars, finishing level 3 again asks for IsOpen there and is
  // refused, so the stars stay.
  if (state >= GetLevelState(level)) Preferences().Set(LevelKey(level), static_cast<int>(state));
}

bool IsMissionOpen(int missionId) {
  const auto stored = static_cast<MissionState>(Preferences().GetInt(MissionKey(missionId)));
  return missionId < kMissionsOpenAtFirst || stored != MissionState::IsLock;
}

std::string GetStarMission(const Mission& mission) {
  int stars = 0;
  for (const Level& level : mission.levels) stars += StarsOf(GetLevelState(level));
  return fmt::format("{}/{}", stars, kMostStars * mission.levels.size());
}

void FinishLevel(const Level& level) {
  const Level* next = LevelAfter(level);
  if (next && next->MissionID == level.MissionID) {
    SaveLevelState(*next, LevelState::IsOpen);
  } else {
    Preferences().Set(MissionKey(level.MissionID + 1), static_cast<int>(MissionState::IsOpen));
  }
}

const Level* LevelAfter(const Level& level) {
  const std::vector<Level>& levels = Missions()[level.MissionID].levels;
  if (level.ID + 1 < std::ssize(levels)) return &levels[level.ID + 1];
  const int nextMission = level.MissionID + 1;
  // front() needs at least one level in each mission, which ReadMissions enforces. The pointer
  // leads into the list that Missions() owns.
  return nextMission < std::ssize(Missions()) ? &Missions()[nextMission].levels.front() : nullptr;
}

}  // namespace mirt::pairconnect
