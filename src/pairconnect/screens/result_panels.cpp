/*
 * Runs what the win and loss panels show. For a win, SetData comes before Show: it records the
 * reward as owed and keeps the amount in `gemsOwed_`, then Show starts two routines side by side,
 * one for the score and one for the stars and the reward. Award and Settle both empty `gemsOwed_`
 * as they take it, so whichever comes first pays and a later call finds nothing.
 */
#include "pairconnect/screens/result_panels.h"

#include <utility>

#include "core/audio/sound.h"
#include "core/localization/localization.h"
#include "core/persistence/reward_owed.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "pairconnect/screens/game_panel.h"
#include "screens/popups/popup_reward_gems.h"
#include "tank/rules/rewards.h"

namespace mirt::pairconnect {
namespace {

constexpr float kCountSeconds = 1;
constexpr float kFirstStarDelay = 0.7f;
constexpr float kStarGap = 0.5f;
constexpr float kPopSeconds = 1;

}  // namespace

void LevelCompletePanel::SetData(int levelNumber, int score, int starCount) {
  levelText->SetText(LevelText(levelNumber));
  score_ = score;
  starCount_ = starCount;
  gemsOwed_ = UtilsMirt::CalculateGemsRewarded_Onet(1, starCount, score);
  UtilsMirt::OweReward({.diamonds = *gemsOwed_, .isDoubleOffered = true});
}

void LevelCompletePanel::Show() {
  PlaySound(acSound_LevelComplete);
  // Unless the app went to the background in the meantime, the reward comes after the stars.
  popupRewardGems->Object().SetActive(!gemsOwed_);
  for (SceneObject* star : stars) {
    // A tween left from an earlier showing would go on scaling the star after it is set to 0.
    tween::Cancel(*star);
    star->SetScale(0);
  }
  panel->SetVisible(true);
  StartRoutine(AnimateScore());
  StartRoutine(PopStarsAndReward());
}

void LevelCompletePanel::Hide() {
  Settle();
  panel->SetVisible(false);
}

Routine LevelCompletePanel::AnimateScore() {
  isCounting_ = true;
  PlaySoundLoop(acSound_Score);
  for (float elapsed = 0; elapsed < kCountSeconds; elapsed += FrameSeconds()) {
    const float share = Eased(Ease::OutQuad, elapsed / kCountSeconds);
    scoreText->SetText(std::to_string(RoundToInt(share * static_cast<float>(score_))));
    co_await NextFrame();
  }
  // The loop ends without drawing the full share: at 0.9 s a score of 1000 reads 990, so the exact
  // value is set here.
  scoreText->SetText(std::to_string(score_));
  isCounting_ = false;
  StopSoundLoop();
  PlaySound(acSound_Score_Done);
}

Routine LevelCompletePanel::PopStarsAndReward() {
  co_await Seconds(kFirstStarDelay);
  for (int i = 0; i < starCount_; ++i) {
    PlaySound(acSound_StarPopup);
    tween::Scale(*stars[i], 1, kPopSeconds).Curve(Ease::OutElastic);
    // Three stars pop at 0.7, 1.2 and 1.7 s, and the reward follows at 2.7 s, once the last pop
    // has ended. With no stars it comes at 0.7 s.
    co_await Seconds(i + 1 < starCount_ ? kStarGap : kPopSeconds);
  }
  Award();
}

void LevelCompletePanel::Award() {
  if (const auto gems = std::exchange(gemsOwed_, std::nullopt)) popupRewardGems->Award(*gems);
}

void LevelCompletePanel::Settle() {
  StopRoutines();
  // A stopped AnimateScore does not reach its own StopSoundLoop, so the loop is ended here.
  if (std::exchange(isCounting_, false)) StopSoundLoop();
  if (const auto gems = std::exchange(gemsOwed_, std::nullopt)) UtilsMirt::PayOwedDiamonds(*gems);
}

void LevelFailedPanel::Show(int levelNumber, bool isTimeUp) {
  PlaySound(acSound_LevelFailed);
  levelText->SetText(LevelText(levelNumber));
  reasonText->SetText(Translate(isTimeUp ? "pairs_time_up" : "pairs_out_of_moves"));
  panel->SetVisible(true);
}

}  // namespace mirt::pairconnect
