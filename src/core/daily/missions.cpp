/*
 * Keeps the status of each daily mission in GB. CheckValidMission judges from the player's
 * progress whether a mission can be done; the daily check and SetStatusMission both rely on it
 * before they offer a mission or make it claimable. The badge's count is read from the same
 * statuses.
 */
#include "core/daily/missions.h"

#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {
namespace {

// The empty entry of `None` counts towards the stars that could be had.
bool HasPetStarsToGain() {
  int stars = 0;
  for (const auto& [pet, info] : GB.PETS_INFO) stars += info.stars;
  return stars < (kAllPets.size() + 1) * CS::STARS_PET_MAX;
}

bool HasWonLastLevel() { return GB.SAVED_LEVELS.At(KeyOf(kAllLevels.last)).stars > 0; }

}  // namespace

bool CheckValidMission(E_MissionId mission) {
  using enum E_LevelId;
  switch (mission) {
    case E_MissionId::UpgradeAStarForAPet:
      return GB.levelMax >= _1_6 && GB.level >= 10 && HasPetStarsToGain();
    case E_MissionId::ShareGameResultOfAnyModeOnSocial:
      return GB.levelMax >= _1_3;
    case E_MissionId::WinAGameInAdventureMode:
      // Ends with the win of the last level, which is also what opens WinAGameInMatchRushMode, so
      // the two are not valid together.
      return GB.levelMax >= _1_5 && !HasWonLastLevel();
    case E_MissionId::WinAGameInRushMode:
      return GB.levelMax >= _3_1;
    case E_MissionId::WinAGameInMatchRushMode:
      return HasWonLastLevel();
    case E_MissionId::BuyAFishForVirtualTank:
      return GB.levelMax >= _2_1;
    case E_MissionId::BuyARareFishForVirtualTank:
      return GB.level >= 40;
    case E_MissionId::BuyARarestFishForVirtualTank:
      return GB.level >= 60;
  }
  return false;
}

void CheckMissionsDaily(bool isDayPassed) {
  for (E_MissionId mission : kAllMissions) {
    int& status = GB.missionStatuses[KeyOf(mission)];
    // Validity comes first, so even a finished mission is locked once it can no longer be done.
    // Within a day, a valid mission changes only from locked to GO; on a new day DONE and an
    // uncollected CLAIM go back to GO too.
    if (!CheckValidMission(mission)) {
      status = CS::MISSION_STATUS_LOCKED;
    } else if (isDayPassed || status == CS::MISSION_STATUS_LOCKED) {
      status = CS::MISSION_STATUS_GO;
    }
  }
  SaveField(GB.missionStatuses);
}

void SetStatusMission(E_MissionId mission, int status) {
  int& current = GB.missionStatuses[KeyOf(mission)];
  const bool canBeEarned = CheckValidMission(mission) && current != CS::MISSION_STATUS_DONE;
  // Only CLAIM has to be earned; other statuses are written as given. A mission that is DONE
  // ignores a new CLAIM until the daily check has put it back to GO.
  if (status != CS::MISSION_STATUS_CLAIM || canBeEarned) current = status;
  SaveField(GB.missionStatuses);
}

int CalculateQuantity_MissionNotifications() {
  int count = 0;
  for (const auto& [mission, status] : GB.missionStatuses) {
    // The comparison adds 1 or 0, so locked and finished missions do not count.
    count += status == CS::MISSION_STATUS_GO || status == CS::MISSION_STATUS_CLAIM;
  }
  return count;
}

}  // namespace mirt::UtilsMirt
