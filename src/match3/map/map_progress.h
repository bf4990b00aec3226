#pragma once

namespace mirt::match3 {

// 0 for a level that has not been won.
int LoadLevelStarsCount(int level);
// A level opens when the one before it has been won.
bool IsLevelLocked(int level);
// The highest level of the campaign that is open.
int GetLastestReachedLevel();

}  // namespace mirt::match3
