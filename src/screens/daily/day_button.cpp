/*
 * Switches a calendar leaf between its looks: claimed, due, and the short show that leads from due
 * to claimed. It changes parts that the leaf's builder has set.
 */
#include "screens/daily/day_button.h"

#include "core/fx/attention.h"
#include "core/resources/effects.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "screens/daily/reward.h"
#include "screens/hud/ornaments.h"

namespace mirt {
namespace {

constexpr float kPulseScale = 1.035f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kSealSeconds = 0.35f;
constexpr float kConfettiScale = 1.4f;

}  // namespace

void DayButtonScript::ShowClaimed() {
  imagePage->SetSprite("daily/PageClaimed"_sprite);
  goRays->SetActive(false);
  goContainerReward->SetActive(false);
  rewardValue->Object().SetActive(false);
  goChecked->SetActive(true);
}

void DayButtonScript::ShowDue() {
  imagePage->SetSprite("daily/PageToday"_sprite);
  goRays->SetActive(true);
  UtilsMirt::AnimateUI_NotifyScale(Object(), Tween::kEndless, kPulseScale, kPulseSeconds, true);
}

void DayButtonScript::Celebrate() {
  // The pulse is endless and may stop at any size, so it is cancelled first and the scale then put
  // back to 1.
  tween::Cancel(Object());
  Object().SetScale(1);
  AddBurst(Object(), ManagerResource::vfxConfettiBlastRainbow).SetScale(kConfettiScale);
  // `ShowClaimed` hides the reward at once, so it waits until the reward has floated away. It also
  // switches on the seal that then pops in.
  FloatAway(*goContainerReward).Then(*this, [this] {
    ShowClaimed();
    PopIn(*goChecked, kSealSeconds);
  });
}

}  // namespace mirt
