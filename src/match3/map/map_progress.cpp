/*
 * Works out from the saved stars which campaign levels are open: no stars on one level locks the
 * next.
 */
#include "match3/map/map_progress.h"

#include <algorithm>

#include "core/persistence/save.h"
#include "match3/level/level_data.h"
#include "match3/play/progress.h"

namespace mirt::match3 {

int LoadLevelStarsCount(int level) {
  return std::clamp(UtilsMirt::LoadInt(GetLevelKey(level), 0), 0, 3);
}

bool IsLevelLocked(int level) { return level > 1 && LoadLevelStarsCount(level - 1) == 0; }

// Searches down from the last level and ends at 1 at the latest, as level 1 is never locked.
int GetLastestReachedLevel() {
  int level = kCampaignLevels;
  while (IsLevelLocked(level)) --level;
  return level;
}

}  // namespace mirt::match3
