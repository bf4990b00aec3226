#pragma once

#include "match3/level/level_data.h"

// Games that the bot plays, each on a fresh profile. Both throw `playtest::Failure` for a stall.
namespace mirt::leveltune {

struct Trial {
  bool isWon = false;
  int effort = 0;  // The moves, or a person's seconds, that the win took.
  int scoreBeforeFinale = 0;
  int score = 0;
};

// At a person's pace: on a timed level every move costs some seconds of thought.
Trial PlayTrial(const match3::LevelData& level, int seed);

// The game's own level, just as `playtest --seed` plays it. The rush must also draw that level.
bool WinsOnSeed(int level, int seed);

}  // namespace mirt::leveltune
