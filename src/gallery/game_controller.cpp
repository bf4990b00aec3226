/*
 * Runs a round of the gallery frame by frame: it slides the ducks, counts down the time, aims,
 * fires, and raises a volley at intervals. A shot is an object of its own that reports back
 * through `HitBonus`, which raises the score and with it perhaps the level. A new level adds time
 * and may enlarge the magazine. The round ends when the time runs out or the last level's goal is
 * reached. The handles in the class must be filled in before `OnStart`, which already uses them.
 */
#include "gallery/game_controller.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "arcade/controls.h"
#include "arcade/effects.h"
#include "core/audio/sound.h"
#include "core/localization/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "gallery/levels.h"
#include "gallery/shot.h"
#include "gallery/target.h"
#include "platform/platform.h"
#include "tank/rules/rewards.h"

namespace mirt::Pelltoss {
namespace {

constexpr float kTargetShowArea = 4;
constexpr float kShowDelay = 3;
constexpr float kHideDelay = 2;
// Bounds the random search in `ShowVolley`, which could otherwise go on for ever with no duck in
// the middle.
constexpr int kPicksPerTarget = 5;
constexpr float kCrosshairSpeed = 15;
constexpr float kHitTargetBonus = 10;
constexpr float kStreakGrowth = 0.5f;
constexpr float kGameOverDelay = 1;
constexpr int kLastLevel = std::size(levels) - 1;
constexpr Vec2 kExtraTimeOffset{0, -2};
constexpr float kHurrySeconds = 5;
constexpr Color kHurryColor = Color::Rgb(0xff8a7a);

}  // namespace

void DovGameController::OnStart() {
  UpdateScore();
  ApplyLevel();
  // The booth is built with its ducks standing, so they are laid down before the first volley.
  for (DovTarget* target : movingTargets) target->HideTarget();
}

void DovGameController::OnFrame() {
  if (!WaitOutStartDelay()) return;
  // Stands before the check for the end, so the ducks keep sliding after the game is over.
  for (DovTarget* target : movingTargets)
    target->Slide(levels[currentLevel].movingSpeed * FrameSeconds());
  if (IsGameOver()) return AnswerGameOverKeys();

  if (arcade::WasReloadPressed()) Reload();
  timeLeft_ -= FrameSeconds();
  UpdateTime();
  Aim();
  // While the pointer aims, shots come through `ShootAt` instead.
  if (!usingMouse_ && arcade::WasShootPressed()) Shoot();
  if (arcade::IsDue(showDelayCount_, kShowDelay)) ShowVolley();
  AnswerPauseKey();
}

void DovGameController::Aim() {
  usingMouse_ = arcade::IsUsingMouse(usingMouse_);
  if (usingMouse_) aimPosition_ = arcade::PointerInWorld();
  // The keys move the aim by 15 units a second, from wherever the pointer or the last frame left
  // it. The clamp then keeps the crosshair in view.
  aimPosition_ += arcade::KeyAxes() * (kCrosshairSpeed * FrameSeconds());
  const auto [min, max] = Camera::Main()->View();
  aimPosition_ = {Clamp(aimPosition_.x, min.x, max.x), Clamp(aimPosition_.y, min.y, max.y)};
  crosshair->SetPosition(aimPosition_);
}

void DovGameController::ShootAt(Vec2 position) {
  aimPosition_ = position;
  Shoot();
}

void DovGameController::Shoot() {
  if (IsGameOver()) return;
  // Firing with nothing loaded refills the magazine instead, and it takes another press to shoot.
  if (ammoLeft_ <= 0) return Reload();
  if (IsStarting() || IsPaused()) return;

  SceneObject& shot = SceneRoot().AddChild("Shot");
  shot.SetPosition(aimPosition_);
  shot.Add<DovShot>(*this);
  arcade::ShowEffect("gallery/Shot"_effect, aimPosition_);
  PlayVaried("sounds/gallery/Shot"_sound);
  --ammoLeft_;
  UpdateAmmo();
}

void DovGameController::Reload() {
  ammoLeft_ = levels[currentLevel].ammo;
  UpdateAmmo();
  PlaySound("sounds/gallery/Reload"_sound);
}

void DovGameController::ShowVolley() {
  int wanted = levels[currentLevel].maximumTargets;
  // For 3 ducks there are at most 15 picks. Ducks beyond 4 units from the middle use up a pick
  // without counting, so `maximumTargets` is an upper limit and not a promise.
  for (int picks = kPicksPerTarget * wanted; picks > 0 && wanted > 0; --picks) {
    DovTarget& target = *RulesRandom().Pick(movingTargets);
    if (std::abs(target.Object().Position().x) >= kTargetShowArea) continue;
    target.ShowTarget(kHideDelay);
    --wanted;
  }
  // The streak lasts for one volley.
  streak_ = 1;
}

void DovGameController::HitBonus(Vec2 source) {
  // Grows before it is used, so the hits of a volley pay 15, 20, 25 and so on, and three of them
  // make 60.
  streak_ += kStreakGrowth;
  const int bonus = RoundToInt(streak_ * kHitTargetBonus);
  arcade::ShowBonusText(fmt::format("+{}", bonus), source)
      .SetRotation(static_cast<float>(DecorationRandom().Int(-10, 9)));
  arcade::ShowEffect("gallery/Hit"_effect, source);
  PlayVaried("sounds/gallery/Hit"_sound);
  score += bonus;
  UpdateScore();
}

void DovGameController::UpdateScore() {
  // Gains at most one level a call. The level is settled before the score is shown, so 155 points
  // appear on the scale from 150 to 400 and not past the end of the first one.
  if (score >= levels[currentLevel].scoreToNextLevel) {
    currentLevel < kLastLevel ? LevelUp() : GameOver(kGameOverDelay);
  }
  ShowScore(static_cast<float>(score),
            currentLevel > 0 ? levels[currentLevel - 1].scoreToNextLevel : 0,
            levels[currentLevel].scoreToNextLevel);
}

void DovGameController::LevelUp() {
  ++currentLevel;
  ApplyLevel();
  arcade::ShowBonusText(
      fmt::format("{}\n+{}", Translate("gallery_extra_time"), levels[currentLevel].timeBonus),
      Camera::Main()->ScreenToWorld(timeText->Object().Position()) + kExtraTimeOffset);
  PlaySound(acSound_Reward_Short);
}

void DovGameController::ApplyLevel() {
  // Adds to what is left: the first level turns the initial 5 seconds into 25. The corks are not
  // refilled here, so a larger magazine first shows an empty slot.
  timeLeft_ += static_cast<float>(levels[currentLevel].timeBonus);
  UpdateTime();
  UpdateAmmo();
}

void DovGameController::UpdateTime() {
  // Rounding shows 00 during the last half second, while the game still runs; the game ends by the
  // exact time below.
  timeText->SetText(fmt::format("{:02}", std::max(RoundToInt(timeLeft_), 0)));
  timeText->color = timeLeft_ < kHurrySeconds ? kHurryColor : kWhite;
  if (timeLeft_ <= 0) GameOver(kGameOverDelay);
}

void DovGameController::UpdateAmmo() const {
  for (int i = 0; i < ammoBar->ChildCount(); ++i) {
    // With 5 corks left of 7, seven slots show and five hold a cork. The larger of the two numbers
    // keeps a slot for every cork that is loaded. Child 0 of a slot must be its cork.
    ammoBar->Child(i).SetActive(i < std::max(levels[currentLevel].ammo, ammoLeft_));
    ammoBar->Child(i).Child(0).SetActive(i < ammoLeft_);
  }
}

void DovGameController::Unpause() {
  PlayClick();
  ArcadeGame::Unpause();
}

void DovGameController::PlayVaried(Sound sound) const {
  soundSource->pitch = DecorationRandom().Float(0.9f, 1.1f);
  soundSource->PlayOnce(sound);
}

int DovGameController::GemsRewarded() const {
  return UtilsMirt::CalculateGemsRewarded_Pelltoss(score);
}

void DovGameController::StoreHighScore(std::string_view key) const {
  platform::Services().GetPreferences().Set(key, score);
}

}  // namespace mirt::Pelltoss
