#pragma once

#include "pairconnect/progress.h"
#include "pairconnect/scene_singleton.h"

namespace mirt::pairconnect {

// Where in the missions the player is.
class MissionManager : public SceneSingleton<MissionManager> {
 public:
  const Mission& GetCurrentMission() const { return Missions()[MissionCurrentID]; }
  const Level& GetCurrentLevelData() const { return GetCurrentMission().levels[LevelCurrentID]; }

  // False, with nothing changed, after the very last level.
  [[nodiscard]] bool NextLevel() {
    const Level* next = LevelAfter(GetCurrentLevelData());
    if (!next) return false;
    MissionCurrentID = next->MissionID;
    LevelCurrentID = next->ID;
    return true;
  }

  int MissionCurrentID = 0;
  int LevelCurrentID = 0;
};

}  // namespace mirt::pairconnect
