/*
 * Drives a round of the arena frame by frame: it turns pointer and keys into a target for the
 * player, spawns items and enemies when they are due, and lets the shown score run after the real
 * one. Items and enemies call back into ChangeScore, ActivatePowerup and KillPlayer. A power-up
 * lives in a routine that counts down its slot in powerupDurations_, and other methods steer that
 * routine by writing to the slot. playerObject must be set before OnStart and is null once the
 * player has died.
 */
#include "arena/game_controller.h"

#include <fmt/core.h>

#include "arcade/controls.h"
#include "arena/enemy.h"
#include "arena/figures_view.h"
#include "arena/item.h"
#include "arena/player.h"
#include "core/audio/sound.h"
#include "core/localization/localization.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "tank/rules/rewards.h"

namespace mirt::TollwickGame {
namespace {

constexpr float kItemDelay = 1;
constexpr float kEnemyDelay = 1;
constexpr float kKeyReach = 0.2f;
constexpr float kCountRate = 10;
constexpr float kGameOverDelay = 1.5f;
constexpr int kLastLevel = std::size(levels) - 1;

// Picks a kind with the chance of its spawnChance out of the sum of them all. The enemies have 3,
// 2 and 2: a draw of 4 passes the first, which leaves 1, and stops at the second. The draw has to
// stay below the sum, or the loop would run off the table.
template <class Kind, std::size_t size>
const Kind& Draw(const Kind (&kinds)[size]) {
  int chances = 0;
  for (const Kind& kind : kinds) chances += kind.spawnChance;
  const Kind* kind = kinds;
  for (int draw = RulesRandom().Index(chances); draw >= kind->spawnChance; ++kind)
    draw -= kind->spawnChance;
  return *kind;
}

}  // namespace

void KepGameController::OnStart() {
  // The player's own place is the first target, so that it stands still until it is steered.
  targetPosition_ = playerObject->Ground();
  playerObject->SetTargetPosition(targetPosition_);
  UpdateScore();
}

void KepGameController::OnFrame() {
  if (const auto goal = static_cast<float>(score); goal > scoreCount_) {
    // Closes a share of the gap, a sixth at 60 frames a second. The clamp keeps a frame longer
    // than 0.1 seconds from overshooting.
    scoreCount_ = Lerp(scoreCount_, goal, Clamp01(kCountRate * FrameSeconds()));
    UpdateScore();
  }
  if (!WaitOutStartDelay()) return;
  // Steer uses playerObject unchecked, so it must not be reached after KillPlayer has cleared it.
  if (IsGameOver()) return AnswerGameOverKeys();
  AnswerPauseKey();
  Steer();
  SpawnWhatIsDue();
}

void KepGameController::Steer() {
  usingMouse_ = arcade::IsUsingMouse(usingMouse_);
  if (usingMouse_ && Pointer().isDown && !IsPointerOverUi()) {
    targetPosition_ = WorldToGround(arcade::PointerInWorld());
  }
  const Vec2 keys = IsPaused() ? Vec2{} : arcade::KeyAxes();
  for (const int axis : {0, 1}) {
    // A key puts the target just ahead of the player, so that it stops soon after release. At 3
    // units a second a frame of 1/60 covers 0.05, well within the reach of 0.2. An axis without a
    // key keeps its old target.
    if (keys[axis] != 0)
      targetPosition_[axis] = playerObject->Ground()[axis] + keys[axis] * kKeyReach;
    // The pointer may lie outside the arena: an x of 8 becomes 6.
    targetPosition_[axis] =
        Clamp(targetPosition_[axis], gameAreaLimits.min[axis], gameAreaLimits.max[axis]);
  }
  playerObject->SetTargetPosition(targetPosition_);
}

void KepGameController::SpawnWhatIsDue() {
  if (arcade::IsDue(itemDelayCount_, kItemDelay)) {
    Instantiate(BuildItem, SceneRoot(), *this, Draw(items)).SetGround(RandomGroundPoint());
  }
  // The limit is tested first, so the delay is not counted while the arena is full. enemyCount_
  // never falls, which makes the limit one on all enemies spawned so far.
  if (enemyCount_ < levels[currentLevel].enemyLimit &&
      arcade::IsDue(enemyDelayCount_, kEnemyDelay)) {
    Instantiate(BuildEnemy, SceneRoot(), *this, Draw(enemies)).SetGround(RandomGroundPoint());
    ++enemyCount_;
  }
}

// With a multiplier of 2, a gem of 25 adds and returns 50.
int KepGameController::ChangeScore(int points) {
  score += scoreMultiplier_ * points;
  UpdateScore();
  return scoreMultiplier_ * points;
}

void KepGameController::UpdateScore() {
  // One step is enough for a gem: the most it brings is 50 * 2 = 100, and the thresholds lie at
  // least 150 apart. The last level has no next one, which keeps the index within the table.
  if (currentLevel < kLastLevel && score >= levels[currentLevel].scoreToNextLevel) LevelUp();
  ShowScore(scoreCount_, currentLevel > 0 ? levels[currentLevel - 1].scoreToNextLevel : 0,
            levels[currentLevel].scoreToNextLevel);
}

void KepGameController::LevelUp() {
  ++currentLevel;
  enemyDelayCount_ = kEnemyDelay;
  levelUpCanvas->SetText(fmt::format(fmt::runtime(Translate("arena_level")), currentLevel + 1));
  levelUpCanvas->Object().GetAbove<ClipPlayer>()->Play("banner");
  PlaySound(acSound_Reward);
}

void KepGameController::ActivatePowerup(PowerupId id) {
  const auto index = static_cast<std::size_t>(id);
  // Refills the time in either case. A routine that is already running sees the new value; a
  // second one would drain the same slot twice as fast.
  const bool isRunning = std::exchange(powerupDurations_[index], powerups[index].durationMax) > 0;
  if (!isRunning) StartRoutine(RunPowerup(id));
}

Routine KepGameController::RunPowerup(PowerupId id) {
  const auto index = static_cast<std::size_t>(id);
  // Must be a reference: ActivatePowerup extends the running power-up through it, and KillPlayer
  // ends it by writing zero.
  float& duration = powerupDurations_[index];
  ui::Image& icon = *powerupIcons[index];
  // The parent is the faint copy of the icon, so both appear and vanish together.
  icon.Object().Parent()->SetActive(true);
  SwitchPowerup(id, true);
  while (duration > 0) {
    icon.fill = duration / powerups[index].durationMax;
    co_await NextFrame();
    duration -= FrameSeconds();
  }
  SwitchPowerup(id, false);
  icon.Object().Parent()->SetActive(false);
}

void KepGameController::SwitchPowerup(PowerupId id, bool isOn) {
  if (!playerObject) return;
  // Switching off means a factor of 1, so each effect has to be neutral at 1.
  const float factor = isOn ? powerups[static_cast<std::size_t>(id)].strength : 1;
  switch (id) {
    case PowerupId::DoubleScore:
      scoreMultiplier_ = RoundToInt(factor);
      break;
    case PowerupId::Speed:
      playerObject->SetSpeedMultiplier(factor);
      break;
    case PowerupId::Giant:
      playerObject->Rescale(factor);
      playerObject->isImmortal = isOn;
      if (isOn) PlaySound("sounds/arena/Skill"_sound);
      break;
  }
}

void KepGameController::KillPlayer() {
  if (!playerObject || !playerObject->Die()) return;
  // Items and enemies read this handle in each physics step and do nothing once it is null.
  playerObject = nullptr;
  powerupDurations_ = {};
  GameOver(kGameOverDelay);
}

int KepGameController::GemsRewarded() const {
  return UtilsMirt::CalculateGemsRewarded_Tollwick(score);
}

void KepGameController::StoreHighScore(std::string_view key) const {
  // Stored as a float, which holds whole numbers exactly up to 16,777,216.
  platform::Services().GetPreferences().Set(key, static_cast<float>(score));
}

}  // namespace mirt::TollwickGame
