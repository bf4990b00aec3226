/*
 * Plays the level-complete show as one chain of routines: banner, stars, count, rewards, buttons.
 * `OnStart` fills `winnings_` and the labels before the chain starts, and each stage is awaited,
 * so the next one finds the earlier one done. The count is more than a picture: in an adventure it
 * pays the owed score step by step. The claim buttons come last, when the score has been settled.
 */
#include "screens/results/stage_complete.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/services/recommend.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_services.h"
#include "core/state/table_records.h"
#include "core/utils/delay.h"
#include "core/utils/format.h"
#include "creatures/pets/pet_display.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "engine/ui/place.h"
#include "screens/hud/bar_level.h"
#include "screens/hud/live_run.h"
#include "screens/hud/ornaments.h"
#include "screens/results/banner.h"
#include "screens/results/result_rules.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::FormatNumberMoney;
using UtilsMirt::IsAdventure;

constexpr Placement kToastPlace = ui::Top(0, -50).Sized(1900, 50);
constexpr float kFanfareSeconds = 4;
constexpr float kTitleY = 350;
constexpr float kStarGap = 0.6f;
constexpr float kStarSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kCountSeconds = 1.5f;
constexpr float kRewardsSeconds = 0.8f;
constexpr float kPetScale = 1.2f;
constexpr int kDiamondsWorthAReview = 10;

// Switched on first, because the view builds some of these groups inactive as well as transparent.
void FadeIn(ui::Group& group, float seconds = kFadeSeconds) {
  group.Object().SetActive(true);
  tween::Fade(group, 1, seconds);
}

}  // namespace

void StageComplete::OnStart() {
  // Has to come before the show, which counts and reads `winnings_`.
  PrepareRewards();
  shareBar->texts = ShareTextsOfWin(LiveRun().levelIdSaved);
  barLevel->Init();
  // At the bottom, the news that no advertisement is ready would cover the claim buttons.
  if (GB.toastGameplay) GB.toastGameplay->GetRect().Place(kToastPlace);
  StartRoutine(Show());
}

void StageComplete::PrepareRewards() {
  winnings_ = Winnings::OfRun();
  if (!IsAdventure()) {
    const float percent = ManagerGame::instance->levelData->percentRewardRush;
    textRewardsGuide->SetText(
        fmt::format("({}% {})", percent, ScriptLocalization::zFrom_collect_gems()));
  }
  // Without a DNA reward the card stays out of the row, and its picture and number are never
  // filled.
  rewardDna.card->SetActive(GB.rewardDna.has_value());
  if (GB.rewardDna) UtilsMirt::CreatePetStatic(GB.rewardDna->petId, *rewardDna.picture, kPetScale);
  WriteQuantities();
}

// Called again after a doubling, when both amounts have changed.
void StageComplete::WriteQuantities() {
  rewardMoney.textQuantity->SetText(FormatNumberMoney(winnings_.Diamonds()));
  if (GB.rewardDna) rewardDna.textQuantity->SetText(FormatNumberMoney(GB.rewardDna->quantity));
}

Routine StageComplete::Show() {
  tween::Fade(*cgBg, CS::ALPHA_BG_POPUP, CS::TIMER_BG_POPUP);
  co_await Seconds(CS::TIMER_BG_POPUP);

  PlaySound(acSound_LevelComplete);
  // Runs beside the show and does not hold it up.
  DoDelay(*this, kFanfareSeconds, [] { ResumeMusic(true); });
  AnnounceBanner(*goTitle);
  tween::MoveLocalY(*goTitle, kTitleY, 0.35f).Delay(1).Curve(Ease::OutBack);
  co_await Seconds(kBannerSeconds);
  co_await ShowStars();

  // Replaces the congratulation that the view put there, now that the stars have been shown.
  textTitle->SetText(CS::APP_NAME);
  tween::Scale(*goTitle, 1.35f, 0.5f).Curve(Ease::OutBack).Then(*this, [this] {
    tween::Scale(*goTitle, 1, 0.5f).Curve(Ease::InBack);
  });
  FadeIn(*barLevel->cgBarLevel);
  FadeIn(*cgBarMoneyYellow);
  FadeIn(*cgScore);
  co_await CountUp();
  co_await ShowRewards();
}

Routine StageComplete::ShowStars() {
  PopIn(*starBackLight, kFadeSeconds);
  PopIn(*goMascot, kStarGap);
  // Bounded by the array as well as by the stars earned. Three stars start at 0, 0.6 and 1.2
  // seconds, so each is still springing when the next appears, and the last wait ends at 2.2.
  for (int i = 0; i < std::min<int>(GB.starsStage, stars.size()); ++i) {
    if (i > 0) co_await RealSeconds(kStarGap);
    SceneObject& star = *stars[i];
    star.SetActive(true);
    star.SetScale(0);
    tween::Scale(star, 1, kStarSeconds).Curve(Ease::OutElastic);
    PlaySound(acSound_StarPopup);
    AddBurst(*star.Parent(), ManagerResource::vfxStarBurst);
  }
  co_await RealSeconds(kStarSeconds);
}

Routine StageComplete::CountUp() {
  // An adventure counts its score, a rush scene its coins.
  const int total = IsAdventure() ? LiveRun().scoreStage : LiveRun().moneyGreen;
  PlaySoundLoop(acSound_Score);
  const Tween counting = tween::Value(*this, 0, 1, kCountSeconds, [this, total](float part) {
    // Multiplied as a double, since a float holds whole numbers exactly just up to 16,777,216 and
    // a larger total would be rounded.
    ShowCount(static_cast<int>(static_cast<double>(total) * part));
  });
  co_await While([counting] { return counting.Exists(); });
  StopSoundLoop();
  PlaySound(acSound_Score_Done);
  // Pays what the steps have left of the score and syncs. In a rush scene it pays nothing.
  winnings_.CountRestOfScore();
}

void StageComplete::ShowCount(int count) {
  textScoreValue->SetText(FormatNumberMoney(count));
  if (!IsAdventure()) return;
  // Takes the running total, not a step: a count of 700 after one of 300 pays 400.
  winnings_.CountScoreUpTo(count);
  barLevel->UpdateSlider();
}

Routine StageComplete::ShowRewards() {
  FadeIn(*cgRewardsText);
  co_await Seconds(kFadeSeconds);

  SceneObject& rewards = cgRewards->Object();
  FadeIn(*cgRewards, kRewardsSeconds);
  rewards.SetScale(2.5f);
  tween::Scale(rewards, 1, kRewardsSeconds).Curve(Ease::InOutBack);
  PlaySound(acSound_ImpactFromFar);
  // The wait is split in two so that the confetti bursts 0.4 seconds in, halfway through the
  // shrinking of the cards.
  co_await Seconds(kRewardsSeconds / 2);
  AddBurst(*rewards.Parent(), ManagerResource::vfxConfettiBlastRainbow);
  co_await Seconds(kRewardsSeconds / 2);

  // Until here the buttons are inactive, so a claim cannot begin while the score is still being
  // counted.
  goButtons->SetActive(true);
  goButtons->SetScale(0);
  tween::Scale(*goButtons, 1, 1.5f).Curve(Ease::OutExpo);
  shareBar->Reveal();
  co_await RealSeconds(kFadeSeconds);
  // A rush scene that paid 10 diamonds or more, such as 20 percent of 50 coins, ends with the
  // request for a rating.
  if (!IsAdventure() && winnings_.Diamonds() >= kDiamondsWorthAReview) UtilsMirt::RateApp();
}

}  // namespace mirt
