#pragma once

// What the scene leaves for its next load.
namespace mirt::match3::CrosssceneData {

inline int currentLevel = 0;
inline bool isReplay = false;
inline bool win = false;
inline bool openNextLevel = false;

}  // namespace mirt::match3::CrosssceneData
