/*
 * Records a won level in the save: its stars, its score and the level after it as reached, each
 * written only when it beats the stored value, or 0 where none is stored.
 */
#include "match3/play/progress.h"

#include <fmt/core.h>

#include "core/persistence/save.h"

namespace mirt::match3 {
namespace {

void Raise(std::string_view key, int value) {
  if (value > UtilsMirt::LoadInt(key, 0)) UtilsMirt::SaveInt(key, value);
}

}  // namespace

std::string GetLevelKey(int level) { return fmt::format("Level.{:03}.StarsCount", level); }
std::string GetScoreKey(int level) { return fmt::format("Score{}", level); }

void StoreWin(int level, int stars, int score) {
  Raise(GetLevelKey(level), stars);
  Raise(GetScoreKey(level), score);
  Raise(kReachedLevelKey, level + 1);
}

}  // namespace mirt::match3
