/*
 * Pays a reward into the profile, as DNA for a pet or as diamonds, and animates the figure of a
 * reward that has been claimed.
 */
#include "screens/daily/reward.h"

#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "tank/rules/money.h"

namespace mirt {
namespace {

constexpr float kRisePixels = 216;
constexpr float kRiseSeconds = 0.6f;
constexpr float kFadeDelay = 0.45f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void PayReward(const M_Reward& reward) {
  if (IsDna(reward)) {
    GB.PETS_INFO[KeyOf(reward.petId)].dna += reward.quantity;
    SaveField(GB.PETS_INFO);
  } else {
    UtilsMirt::AddMoneyYellow(reward.quantity, true);
  }
  GB.triggerSync = true;
}

Tween FloatAway(SceneObject& figure) {
  tween::MoveLocalY(figure, figure.LocalPosition().y + kRisePixels, kRiseSeconds);
  // The fade ends after 0.45 + 0.3 = 0.75 seconds and the rise after 0.6, so waiting for the fade
  // covers both.
  return tween::Fade(figure.GetOrAdd<ui::Group>(), 0, kFadeSeconds).Delay(kFadeDelay);
}

}  // namespace mirt
