#include "leveltune/balance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/data_file.h"
#include "engine/base/math.h"
#include "levelgen/design.h"
#include "levelgen/plan.h"
#include "leveltune/trial.h"
#include "match3/level/level_reader.h"
#include "playtest/failure.h"

namespace mirt::leveltune {
namespace {

using levelgen::Tuning;
using match3::LevelData;
using Trials = std::vector<Trial>;

// A number that goes from the easiest level to the hardest.
struct Slope {
  float easiest;
  float hardest;

  float At(int level) const { return Lerp(easiest, hardest, levelgen::DifficultyOf(level)); }
};

// The bot weighs every move and a person does not, so a level allows this many times the effort of
// the bot's middling try, and at least enough for this share of its tries.
constexpr Slope kSlack{2.2f, 1.35f};
constexpr Slope kShareWon{0.95f, 0.7f};

struct Length {
  Slope shortest;
  Slope longest;
  int step;
};
constexpr Length kMoves{{18, 22}, {34, 44}, 1};
constexpr Length kSeconds{{60, 90}, {150, 210}, 5};
// The hand-made levels are for beginners, who also miss the better moves.
constexpr float kBeginnersSlack = 2.6f;
// Trials run on for this many times the longest limit.
constexpr float kTrialOvertime = 1.25f;

// Of the score of the bot's middling win.
constexpr float kStarShares[] = {0.45f, 0.8f, 1.1f};
constexpr int kScoreStep = 50;

// A draft that is far off after the first few tries gets no more.
constexpr int kFirstTries = 3;
constexpr float kFarOff = 0.15f;
constexpr int kTries = 15;
constexpr int kMostDrafts = 40;

float SlackOf(int level) {
  return level <= levelgen::kHandMadeLevels ? kBeginnersSlack : kSlack.At(level);
}

const Length& LengthOf(const LevelData& level) { return level.IsTimed() ? kSeconds : kMoves; }

// Such a level keeps its limit, and the score that it asks for is tuned instead.
bool IsPlayedOut(const LevelData& level) { return level.targets.front().NotFinishUntilMoveOut; }

float Quantile(const Trials& trials, int Trial::* figure, float share) {
  std::vector<int> values;
  for (const Trial& trial : trials) values.push_back(trial.*figure);
  std::ranges::sort(values);
  return static_cast<float>(values[RoundToInt(share * static_cast<float>(values.size() - 1))]);
}

float Median(const Trials& trials, int Trial::* figure) { return Quantile(trials, figure, 0.5f); }

int RoundUp(float value, int step) {
  return step * static_cast<int>(std::ceil(value / static_cast<float>(step)));
}

void PlayUpTo(int tries, LevelData level, Trials& trials) {
  if (IsPlayedOut(level)) {
    level.star1 = level.star2 = level.star3 = 1;
  } else {
    level.limit = RoundToInt(kTrialOvertime * LengthOf(level).longest.At(level.levelNum));
  }
  while (std::ssize(trials) < tries) {
    Trial& trial = trials.emplace_back(PlayTrial(level, static_cast<int>(trials.size()) + 1));
    if (!trial.isWon) trial.effort = level.limit + 1;
  }
}

int FairLimit(const LevelData& level, const Trials& trials) {
  if (IsPlayedOut(level)) return level.limit;
  const float limit = std::max(SlackOf(level.levelNum) * Median(trials, &Trial::effort),
                               Quantile(trials, &Trial::effort, kShareWon.At(level.levelNum)));
  return RoundUp(limit, LengthOf(level).step);
}

// For a level that is played out. A lost try counts as no score.
float FairScore(const LevelData& level, const Trials& trials) {
  return std::min(Median(trials, &Trial::scoreBeforeFinale) / SlackOf(level.levelNum),
                  Quantile(trials, &Trial::scoreBeforeFinale, 1 - kShareWon.At(level.levelNum)));
}

// By what share the fair limit is too short or too long.
float Misfit(const LevelData& level, const Trials& trials) {
  if (IsPlayedOut(level)) return FairScore(level, trials) > 0 ? 0 : 1;
  const auto limit = static_cast<float>(FairLimit(level, trials));
  const Length& length = LengthOf(level);
  return std::max({1 - limit / length.shortest.At(level.levelNum),
                   limit / length.longest.At(level.levelNum) - 1, 0.0f});
}

Tuning Conclude(const LevelData& level, int draft, Trials trials) {
  const int number = level.levelNum;
  const auto tries = std::ssize(trials);
  const Length& length = LengthOf(level);
  Tuning tuning{.draft = draft, .limit = FairLimit(level, trials)};
  const float neededScore = FairScore(level, trials);
  if (!IsPlayedOut(level))
    tuning.limit = std::max(tuning.limit, RoundUp(length.shortest.At(number), length.step));

  std::erase_if(trials,
                [&](const Trial& trial) { return !trial.isWon || trial.effort > tuning.limit; });
  if (trials.empty()) playtest::Fail("the bot never wins");
  for (std::size_t i = 0; i < tuning.stars.size(); ++i) {
    tuning.stars[i] = RoundUp(kStarShares[i] * Median(trials, &Trial::score), kScoreStep);
  }
  if (IsPlayedOut(level)) {
    const int star = level.targets.front().count - 1;
    tuning.stars[star] = RoundUp(neededScore, kScoreStep) - kScoreStep;
    if (star > 0) tuning.stars[0] = RoundUp(neededScore / 2, kScoreStep);
    std::erase_if(trials,
                  [&](const Trial& trial) { return trial.scoreBeforeFinale < tuning.stars[star]; });
  }
  tuning.winPercent = static_cast<int>(100 * std::ssize(trials) / tries);
  return tuning;
}

}  // namespace

Tuning Balance(int level) {
  if (level <= levelgen::kHandMadeLevels) {
    LevelData data = match3::ReadLevel(DataNode::Load(levelgen::LevelPath(level)));
    data.levelNum = level;
    Trials trials;
    PlayUpTo(kTries, data, trials);
    return Conclude(data, 0, trials);
  }
  for (int draft = 0; draft < kMostDrafts; ++draft) {
    const LevelData data = levelgen::Design(level, draft);
    Trials trials;
    PlayUpTo(kFirstTries, data, trials);
    if (Misfit(data, trials) > kFarOff) continue;
    PlayUpTo(kTries, data, trials);
    if (Misfit(data, trials) == 0) return Conclude(data, draft, trials);
  }
  playtest::Fail("no draft has a good length");
}

}  // namespace mirt::leveltune
