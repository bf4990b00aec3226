/*
 * Pays the diamonds of a mini-game and can pay them once more after a rewarded advertisement.
 * `Award` pays and shows the panel, and `OnEnable` decides whether doubling is offered. A watched
 * advertisement leads to `DoubleGems`, which withdraws the offer.
 */
#include "screens/popups/popup_reward_gems.h"

#include "core/audio/sound.h"
#include "core/persistence/reward_owed.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

constexpr float kShrunkScale = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 1;

}  // namespace

void PopupRewardGems::Award(int gems) {
  // Switched off first, so that switching on at the end runs `OnEnable` even if the panel was
  // showing. The amount and the flag are set in between because `OnEnable` reads them.
  Object().SetActive(false);
  gemsRewarded = gems;
  isDoubled_ = false;
  UtilsMirt::PayOwedDiamonds(gems);
  UtilsMirt::UpdateBarMoneyYellowUI(true);
  ShowAmount(gems);
  Object().SetActive(true);
}

void PopupRewardGems::OnEnable() {
  goButtonDoubleGems->SetActive(gemsRewarded > 0 && !isDoubled_ &&
                                ManagerAds::IsAdRewardAvailable());
  PlaySound(acSound_Reward_Short_2);
}

void PopupRewardGems::ActionButtonDoubleGems() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_COMMON_2X_REWARD);
  PlayClick();
  ManagerAds::ShowAdRewarded({*this, &PopupRewardGems::DoubleGems});
}

// On real time, as a result panel may have paused its game.
void PopupRewardGems::DoubleGems() {
  // Keeps the offer away if the panel is switched off and on again.
  isDoubled_ = true;
  // The payment is the first amount again, not twice it, and it depends on `OweAgain` returning
  // true.
  if (UtilsMirt::OweAgain(gemsRewarded)) UtilsMirt::PayOwedDiamonds(gemsRewarded);
  UtilsMirt::UpdateBarMoneyYellowUI(true);
  goButtonDoubleGems->SetActive(false);
  tween::Scale(textAmountGems->Object(), kShrunkScale, kShrinkSeconds)
      .InRealTime()
      .Then(*this, [this] {
        // `gemsRewarded` stays as it was: for 50 the text goes from +50 to +100. It changes while
        // the text is at its smallest.
        ShowAmount(2 * gemsRewarded);
        tween::Scale(textAmountGems->Object(), 1, kGrowSeconds)
            .Curve(Ease::OutElastic)
            .InRealTime();
      });
}

void PopupRewardGems::ShowAmount(int gems) const {
  textAmountGems->SetText('+' + std::to_string(gems));
}

}  // namespace mirt
