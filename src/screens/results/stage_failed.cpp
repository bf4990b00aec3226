/*
 * Shows the defeat and leads out of it. `ShowContent` brings in the banner, the mascot and then
 * the buttons. Continuing asks for a rewarded advertisement, whose callback is `Revive`; quitting
 * may pass through an interstitial before `QuitGame`. `isFinished` is shared by both ways, so one
 * under way blocks the other.
 */
#include "screens/results/stage_failed.h"

#include "core/audio/sound.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_scenes.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "screens/hud/ornaments.h"
#include "screens/results/banner.h"
#include "tank/level/manager_game.h"

namespace mirt {

Routine StageFailed::ShowContent() {
  StopMusic(true);
  tween::Fade(*cgBg, CS::ALPHA_BG_POPUP, CS::TIMER_BG_POPUP);
  co_await Seconds(CS::TIMER_BG_POPUP);

  PlaySound(acSound_LevelFailed);
  ManagerGame::instance->RemoveAllBosses(true);
  AnnounceBanner(*goTitle);
  co_await RealSeconds(1);
  tween::Fade(*cgEmoji, 1, 1.5f);
  co_await RealSeconds(1);
  // Comes two seconds after the banner; until then the panel is inactive and cannot be pressed.
  PopIn(*goButtons, 1);
}

// Both continue buttons end here and differ just in the name that analytics records.
void StageFailed::Continue(std::string_view button) {
  PlayClick();
  if (isFinished) return;
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_LOSS, button);
  // A false answer, or the second callback, leaves the buttons usable for another try.
  isFinished = ManagerAds::ShowAdRewarded({*this, &StageFailed::Revive},
                                          {*this, [this] { isFinished = false; }});
}

void StageFailed::Revive() {
  tween::MoveLocalY(*goContent, -CanvasSize().y, CS::TIMER_BG_POPUP).Curve(Ease::InBack);
  tween::Fade(*cgBg, 0, CS::TIMER_BG_POPUP).Then(*this, [this] {
    // The tank is revived once the background has cleared. The popup destroys itself last, since
    // the tweens and this callback belong to it.
    ManagerGame::instance->Revive();
    Object().Destroy();
  });
}

void StageFailed::ActionButtonQuit() {
  PlayClick();
  if (std::exchange(isFinished, true)) return;
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_LOSS, "quit");
  if (ManagerAds::IsInterstitialDue(GB.lossesMirt, GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_START,
                                    GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_STEP)) {
    ManagerAds::ShowAdInterstitial({*this, &StageFailed::QuitGame});
  } else {
    QuitGame();
  }
}

void StageFailed::QuitGame() {
  // Set before the game is quit, on both paths, with or without an interstitial.
  GB.fromMirt = CS::FROM_LOSS;
  ManagerGame::instance->QuitGame(false);
}

}  // namespace mirt
