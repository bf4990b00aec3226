/*
 * Holds the arithmetic of a level: the time it gets, the waits for extra boosts, the final score
 * and the stars. The functions keep no state and work from their arguments alone. Time allowed and
 * time left go into GetLevelStateFromTime, whose result StarsOf turns into a number.
 */
#include "pairconnect/rules/scoring.h"

#include "engine/base/math.h"

namespace mirt::pairconnect {
namespace {

constexpr float kSecondsPerStillTile = 3.6f;
constexpr float kSecondsPerSlidingTile = 3;
constexpr int kMostTilesOfSmallBoard = 19;
constexpr float kSmallBoardHaste = 0.3f;

constexpr float kHintCooldownStep = 30;
constexpr float kSwapCooldownStep = 40;

constexpr float kSlidingTimeBonus = 1.5f;
// By the number of columns; the last holds for all that are wider.
constexpr float kWidthFactors[] = {1, 1, 1, 1.05f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

constexpr float kShareForThreeStars = 0.3f;
constexpr float kShareForTwoStars = 0.2f;

// The wait grows with the level's length. For a step of 30 it is 30 below 60 seconds, 60 from
// there to below 120, and 90 from 120 on.
float Cooldown(float step, float timePlay) {
  if (timePlay < 2 * step) return step;
  return timePlay < 4 * step ? 2 * step : 3 * step;
}

}  // namespace

int StarsOf(LevelState state) {
  // IsLock would come out as -1 and is raised to 0; IsThreeStar is 4 - 1 = 3.
  return Clamp(static_cast<int>(state) - static_cast<int>(LevelState::IsOpen), 0, kMostStars);
}

float TimeFor(const Level& level) {
  const int tiles = level.width * level.height;
  float perTile = level.moveMode == MoveMode::Idle ? kSecondsPerStillTile : kSecondsPerSlidingTile;
  // A still board of 4 by 4 gets 3.3 seconds for each of its 16 tiles, 52.8 in all, cut to 52.
  if (tiles <= kMostTilesOfSmallBoard) perTile -= kSmallBoardHaste;
  return std::trunc(perTile * static_cast<float>(tiles));
}

float HintCooldown(float timePlay) { return Cooldown(kHintCooldownStep, timePlay); }
float SwapCooldown(float timePlay) { return Cooldown(kSwapCooldownStep, timePlay); }

int FinalScore(const Level& level, int score, float secondsLeft) {
  const float perSecond = level.moveMode == MoveMode::Idle ? 1 : kSlidingTimeBonus;
  // The time bonus is cut to whole points before the width factor applies. On a sliding board 8
  // wide, 200 points and 20.5 seconds left make 200 + 30 = 230, and times 1.5 that is 345.
  const int total = score + static_cast<int>(secondsLeft * perSecond);
  const int widest = static_cast<int>(std::size(kWidthFactors)) - 1;
  return RoundToInt(kWidthFactors[Clamp(level.width, 0, widest)] * static_cast<float>(total));
}

LevelState GetLevelStateFromTime(float secondsLeft, float timePlay) {
  const float share = secondsLeft / timePlay;
  if (share >= kShareForThreeStars) return LevelState::IsThreeStar;
  if (share >= kShareForTwoStars) return LevelState::IsTwoStar;
  // Exactly no time left still earns one star; only a negative share earns none.
  return share >= 0 ? LevelState::IsOneStar : LevelState::IsOpen;
}

}  // namespace mirt::pairconnect
