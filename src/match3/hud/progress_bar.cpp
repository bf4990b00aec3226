/*
 * Rolls a shown score towards the true one and draws the label and the bar from it. The stars go
 * by the true score instead, so one can light up before the bar has reached it. BuildProgressBar
 * has to set all the handles before the first late frame.
 */
#include "match3/hud/progress_bar.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

// The share of the way to the true score that the shown one would cover in a second.
constexpr float kRollRate = 10;
constexpr float kSlowestRoll = 120;

float ShareOfBar(float score) {
  // The third star's score fills the bar, and more than that stays at 1. The max keeps a score of
  // 0 there from dividing by zero.
  return Clamp01(score / static_cast<float>(std::max(LevelManager::THIS->levelData.star3, 1)));
}

}  // namespace

void ProgressBarScript::OnLateFrame() {
  const auto score = static_cast<float>(LevelManager::THIS->Score);
  // A gap of 1000 rolls at 10000 a second and slows as it closes. Below a gap of 12 the minimum of
  // 120 takes over, so the roll ends instead of creeping.
  const float speed = std::max((score - shownScore_) * kRollRate, kSlowestRoll);
  // The min stops the roll at the true score, and shows a lowered score at once.
  shownScore_ = std::min(shownScore_ + speed * RealFrameSeconds(), score);
  textScore->SetText(std::to_string(FloorToInt(shownScore_)));
  slider->SetFraction(ShareOfBar(shownScore_));
  CheckStars();
}

void ProgressBarScript::CheckStars() {
  const LevelManager& driver = *LevelManager::THIS;
  for (int i = 0; i < driver.levelData.StarsFor(driver.Score); ++i) {
    // The active light is the record that a star was announced, so its sound plays once.
    if (lights[i]->IsActiveSelf()) continue;
    PlaySound(acSound_Match3_SparkleNotify2);
    lights[i]->SetActive(true);
    PopIn(*lights[i]);
  }
}

ProgressBarScript& BuildProgressBar(SceneObject& parent, const Placement& place, Text& textScore) {
  kit::Bar& slider = kit::ProgressBar(parent, "ProgressBar", place);
  auto& bar = slider.Object().Add<ProgressBarScript>();
  bar.slider = slider;
  bar.textScore = textScore;

  const auto scores = LevelManager::THIS->levelData.StarScores();
  for (std::size_t i = 0; i < scores.size(); ++i) {
    // With a third star at 10000, a star at 3000 stands at 0.3 of the bar.
    const Placement mark = ui::Anchored({ShareOfBar(static_cast<float>(scores[i])), 0.5f}, 0, 4);
    auto& star = kit::Picture(slider.Object(), "Star" + std::to_string(i + 1), mark.Sized(58, 58),
                              "icons/StarEmpty"_sprite);
    star.look.brightness = 1.8f;  // To stand out from the dark groove.
    SceneObject& light =
        kit::Picture(star.Object(), "Light", ui::Fill(-4), "icons/Star"_sprite).Object();
    light.SetActive(false);
    SceneObject& burst = light.AddChild("Burst", ui::Centre());
    burst.SetScale(0.5f);
    burst.Add<Particles>(ManagerResource::vfxStarBurst);
    bar.lights[i] = light;
  }
  return bar;
}

}  // namespace mirt::match3
