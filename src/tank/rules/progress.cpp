/*
 * Records a won level: tank::WinOf decides the outcome from the profile's values, and the changes
 * are then written back and stored.
 */
#include "tank/rules/progress.h"

#include "core/daily/missions.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {

void ProcessWin() {
  // Bound before `GB.levelId` moves on, so the stars below go to the level just won.
  M_LevelSaved& best = GB.SAVED_LEVELS.At(KeyOf(GB.levelId));
  const tank::Win win =
      tank::WinOf({GB.levelId, GB.starsStage, best.stars, GB.levelMax}, GB.LEVEL_LAST);
  GB.levelId_ForReward = win.levelForReward;
  if (win.completesMission) {
    SetStatusMission(E_MissionId::WinAGameInAdventureMode, CS::MISSION_STATUS_CLAIM);
  }
  SaveField(GB.levelId_ForReward);

  GB.willShowCupInMainMenu = win.willShowCup;
  if (win.nextLevel != GB.levelId) {
    GB.levelId = win.nextLevel;
    SaveField(GB.levelId);
  }
  if (win.levelMax != GB.levelMax) {
    GB.levelMax = win.levelMax;
    SaveField(GB.levelMax);
    // The unlocked pets follow from the highest level, so they are rebuilt after it changes.
    CreateListPetsUnlocked();
  }

  if (win.bestStars != best.stars) {
    best.stars = win.bestStars;
    SaveField(GB.SAVED_LEVELS);
  }
}

void CreateListPetsUnlocked() {
  GB.petsUnlocked = tank::PetsUnlocked(GB.levelMax, GB.didShareRewardRarePet);
}

}  // namespace mirt::UtilsMirt
