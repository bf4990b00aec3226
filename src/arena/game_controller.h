#pragma once

#include <array>
#include <iterator>

#include "arcade/arcade_game.h"
#include "arena/tables.h"

namespace mirt::ui {
class Image;
}

namespace mirt::TollwickGame {

class KepPlayer;

// Runs the arena: steers the character, spawns items and enemies, and keeps score and level.
class KepGameController : public arcade::ArcadeGame {
 public:
  // Gives what was added, after the multiplier.
  int ChangeScore(int points);
  void ActivatePowerup(PowerupId id);
  void KillPlayer();

  Handle<KepPlayer> playerObject;
  Handle<Text> levelUpCanvas;
  std::array<Handle<ui::Image>, std::size(powerups)> powerupIcons;

 private:
  void OnStart() override;
  void OnFrame() override;
  int GemsRewarded() const override;
  void StoreHighScore(std::string_view key) const override;

  void Steer();
  void SpawnWhatIsDue();
  void UpdateScore();
  void LevelUp();
  Routine RunPowerup(PowerupId id);
  void SwitchPowerup(PowerupId id, bool isOn);

  Vec2 targetPosition_;
  std::array<float, std::size(powerups)> powerupDurations_{};
  float scoreCount_ = 0;  // The score as it is shown, which runs after the real one.
  float itemDelayCount_ = 0;
  float enemyDelayCount_ = 0;
  int enemyCount_ = 0;
  int scoreMultiplier_ = 1;
  bool usingMouse_ = false;
};

}  // namespace mirt::TollwickGame
