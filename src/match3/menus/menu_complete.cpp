/*
 * Plays out the popup of a won level and hands over its diamonds. Celebrate runs the stars, the
 * score, the payment, the buttons and perhaps a request for a rating, each after the one before.
 * Pay is called from there and from OnQuit, and isPaid_ lets only the first call award anything.
 */
#include "match3/menus/menu_complete.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/services/recommend.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_services.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "kit/popup.h"
#include "match3/economy/paying.h"
#include "match3/play/level_manager.h"
#include "match3/scene/flow.h"
#include "screens/popups/popup_reward_gems.h"

namespace mirt::match3 {
namespace {

constexpr float kStarInterval = 0.3f;
constexpr int kScoreStep = 50;
constexpr float kRewardDelay = 1;
constexpr float kButtonsDelay = 1.3f;
constexpr float kRatingDelay = 1.2f;
// A reward this large is a good moment to ask for a rating.
constexpr int kRewardToRate = 100;
constexpr int kRushRewardToRate = 150;

}  // namespace

std::string_view LeaderboardId() {
  return IsRush() ? CS::LEADERBOARD_ID_MATCH_RUSH : CS::LEADERBOARD_ID_MATCH_3;
}

std::string ShareText() {
  const std::string boast = IsRush()
                                ? CS::SHARE_TEXT_RUSH
                                : CS::SHARE_TEXT + std::to_string(LevelManager::THIS->currentLevel);
  return boast + CS::SHARE_TEXT_SUFFIX_MATCH3 + UtilsMirt::ShareFooter();
}

void MenuComplete::OnCreate() {
  // Waits for the popup's signal, so that the stars do not start while it is still opening.
  popup->opened.Connect(*this, [this] { StartRoutine(Celebrate()); });
}

Routine MenuComplete::Celebrate() {
  co_await ShowStars();
  co_await CountScore();
  co_await Seconds(kRewardDelay);
  Pay();

  co_await Seconds(kButtonsDelay);
  goButtons->SetActive(true);
  // The row is shrunk as soon as it is active, so that it grows from nothing instead of flashing
  // up at full size.
  goButtons->SetScale(0);
  tween::Scale(*goButtons, 1, 1).Curve(Ease::OutExpo);

  co_await Seconds(kRatingDelay);
  // Has to come after Pay, which gives popupRewardGems its amount. A reward of 120 is enough on a
  // level but not in a rush.
  if (popupRewardGems->gemsRewarded >= (IsRush() ? kRushRewardToRate : kRewardToRate)) {
    UtilsMirt::RateApp();
  }
}

Routine MenuComplete::ShowStars() {
  // There are three star handles, so the manager's count must not be above 3.
  for (int i = 0; i < LevelManager::THIS->stars; ++i) {
    stars[i]->SetActive(true);
    stars[i]->SetScale(0);
    tween::Scale(*stars[i], 1, 1).Curve(Ease::OutElastic);
    PlaySound(acSound_StarPopup);
    co_await Seconds(kStarInterval);
  }
}

Routine MenuComplete::CountScore() {
  const int score = LevelManager::THIS->Score;
  PlaySoundLoop(acSound_Score);
  // A score of 1230 takes 25 frames, from 0 to 1200 in steps of 50; the line after the loop then
  // sets the exact number.
  for (int count = 0; count <= score; count += kScoreStep) {
    textScore->SetText(std::to_string(count));
    co_await NextFrame();
  }
  textScore->SetText(std::to_string(score));
  StopSoundLoop();
  PlaySound(acSound_Score_Done);
}

// The win has stored all that it earns: closing the game before the count is done hands the
// diamonds over at once.
void MenuComplete::OnQuit() { Pay(); }

void MenuComplete::Pay() {
  // The flag is set before the award is made, and the old value decides whether to go on.
  if (std::exchange(isPaid_, true)) return;
  popupRewardGems->Award(LevelManager::THIS->finale.gemsOwed);
  SyncReward();
}

void MenuComplete::Next() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_WIN, "next");
  PlayClick();
  GoToNextLevel();
}

}  // namespace mirt::match3
