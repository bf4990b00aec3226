/*
 * Shows a mission's status on its cell and plays the farewell of a claimed reward. It keeps no
 * status of its own: the caller passes one to UpdateButton after each change.
 */
#include "screens/missions/cell_mission.h"

#include "core/resources/effects.h"
#include "core/state/cs_progress.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "screens/daily/reward.h"
#include "screens/hud/ornaments.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

constexpr float kSealSeconds = 0.35f;

}  // namespace

void CellMission::UpdateButton(int status) {
  // Each part is set on every call, so the cell can go from any status to any other.
  const bool isLocked = status == CS::MISSION_STATUS_LOCKED;
  const bool isEarned = status == CS::MISSION_STATUS_CLAIM;
  goLock->SetActive(isLocked);
  goButtonGo->SetActive(status == CS::MISSION_STATUS_GO);
  goButtonClaim->SetActive(isEarned);
  goButtonDone->SetActive(status == CS::MISSION_STATUS_DONE);
  goRays->SetActive(isEarned);
  imageEmblem->look.saturation = isLocked ? 0 : 1;
  imageCard->SetSprite(isLocked   ? "kit/CardLocked"_sprite
                       : isEarned ? "kit/CardSelected"_sprite
                                  : "kit/Card"_sprite);
}

void CellMission::Celebrate() {
  PopIn(*goButtonDone, kSealSeconds);
  AddBurst(*goContainerReward->Parent(), ManagerResource::vfxStarBurst);
  // The quantity isn't part of the figure that floats away, so it is cleared by hand at the end.
  // DNA isn't money and leaves the bar alone.
  FloatAway(*goContainerReward).Then(*this, [this] {
    textRewardQuantity->SetText({});
    if (!IsDna(reward)) UtilsMirt::UpdateBarMoneyYellowUI(true);
  });
}

}  // namespace mirt
