/*
 * Carries out the claim, once. Both buttons lead to `Claim`, the advertisement by way of `Double`,
 * and `isFinished` keeps a second press from starting another. `Claim` pays the diamonds in steps
 * while the pictures fly to the bars, settles the rest and leaves. `Settle` does its work a single
 * time, so the call in `OnQuit` pays nothing more after a completed claim.
 */
#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_scenes.h"
#include "core/utils/delay.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "screens/hud/bar_level.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/ornaments.h"
#include "screens/results/result_rules.h"
#include "screens/results/stage_complete.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr float kBadgeSeconds = 2;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFarewellSeconds = 0.65f;

// Rounds down: half of 25 is 12, and `Claim` then shows 13 as still to come. A part of 1 gives the
// whole.
int PartOf(int whole, float part) { return static_cast<int>(static_cast<double>(whole) * part); }

}  // namespace

void StageComplete::ActionButtonClaim() {
  PlayClick();
  // Sets the flag and tests its old value in one step.
  if (std::exchange(isFinished, true)) return;
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_WIN, "claim");
  StartRoutine(Claim());
}

void StageComplete::ActionButtonClaimAds() {
  PlayClick();
  if (isFinished) return;
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_WIN, "claim2x");
  // The flag takes the call's answer, so a false leaves the buttons usable. The second callback
  // clears it again for another try.
  isFinished = ManagerAds::ShowAdRewarded({*this, &StageComplete::Double},
                                          {*this, [this] { isFinished = false; }});
}

void StageComplete::Double() {
  // When the reward cannot be owed a second time, the plain one is claimed instead.
  if (!winnings_.Double()) {
    StartRoutine(Claim());
    return;
  }
  didClaim2X = true;
  WriteQuantities();

  PlaySound(acSound_Reward);
  PlaySound(acSound_StarPopup);
  goVfx2x->SetActive(true);
  goVfx2x->SetScale(0);
  tween::Scale(*goVfx2x, 1, 1).Curve(Ease::OutBack).Then(*this, [this] {
    tween::Scale(*goVfx2x, {1.12f, 0.88f}, 1).Curve(Ease::InOutQuad).PingPong();
  });
  AddBurst(*goVfx2x->Parent(), ManagerResource::vfxConfettiBlastRainbow);
  // Leaves the badge and the doubled numbers in view for two seconds before they are claimed.
  DoDelay(*this, kBadgeSeconds, [this] { StartRoutine(Claim()); });
}

Routine StageComplete::Claim() {
  GB.fromMirt = CS::FROM_WIN;
  tween::Fade(Faded(*goButtons, 1), 0, kFlightSeconds);
  if (UtilsMirt::IsAdventure()) PlaySound(acSound_TransitionSoft);
  FlyTo(*rewardMoney.picture, barMoney->IconPosition());
  if (GB.rewardDna) FlyTo(*rewardDna.picture, barLevel->Object().Position());

  const Tween counting = tween::Value(*this, 0, 1, kFlightSeconds, [this](float part) {
    const int paid = PartOf(winnings_.Diamonds(), part);
    winnings_.PayUpTo(paid);
    rewardMoney.textQuantity->SetText(std::to_string(winnings_.Diamonds() - paid));
    // The DNA number just counts down here. The steps pay diamonds, and the rest of the reward is
    // left to `Settle`.
    if (!GB.rewardDna) return;
    const int dna = GB.rewardDna->quantity;
    rewardDna.textQuantity->SetText(std::to_string(dna - PartOf(dna, part)));
  });
  co_await While([counting] { return counting.Exists(); });
  winnings_.Settle();
  co_await RealSeconds(kFarewellSeconds);
  Leave();
}

void StageComplete::FlyTo(SceneObject& picture, Vec2 target) {
  // Taken out of its card, so that it flies freely and does not fade with it; keeping the world
  // position avoids a jump.
  picture.SetParent(Object(), Keep::World);
  tween::Move(picture, target, kFlightSeconds);
  tween::Scale(picture, 0.6f, kFlightSeconds);
  // The fade runs from 0.45 to 0.75 seconds, past the landing at 0.6 but well before `Claim`
  // leaves at about 1.25.
  tween::Fade(Faded(picture, 1), 0, 0.3f).Delay(0.45f);
}

// The win itself is stored already, so its rewards must not go with the window.
void StageComplete::OnQuit() { winnings_.Settle(); }

void StageComplete::Leave() {
  const Action quit{*this, [] { ManagerGame::instance->QuitGame(false); }};
  // Whoever watched an advertisement to double the reward is not shown another. Either way `quit`
  // ends the game.
  if (!didClaim2X && IsInterstitialDueAfterWin()) {
    ManagerAds::ShowAdInterstitial(quit);
  } else {
    quit();
  }
}

}  // namespace mirt
