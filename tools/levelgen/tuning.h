#pragma once

#include <array>
#include <map>
#include <string>

// The table beside the levels that holds what the bot found out about each.
namespace mirt::levelgen {

struct Tuning {
  int draft = 0;
  int limit = 1;
  std::array<int, 3> stars{1, 1, 1};
  int winPercent = 0;  // Of the bot's tries, had they had this limit and these stars.
  int seed = 0;        // On which it wins.
};

// By level. Throws `DataError`.
std::map<int, Tuning> LoadTunings();
// Replaces one row. Several processes may do so at once.
void StoreTuning(int level, const Tuning& tuning);

// In the source tree.
std::string LevelPath(int level);
// What that file should hold. Of a hand-made level only the limit and the stars are set.
std::string LevelText(int level, const Tuning& tuning);

}  // namespace mirt::levelgen
