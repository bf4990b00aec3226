#pragma once

#include <vector>

#include "arcade/arcade_game.h"
#include "engine/assets/asset_name.h"

namespace mirt {
class AudioSource;
}

namespace mirt::Pelltoss {

class DovTarget;

// Runs the shooting gallery: the volleys, the aim, the magazine, the time, the score and the level.
class DovGameController : public arcade::ArcadeGame {
 public:
  // For a press on the booth: aims there first.
  void ShootAt(Vec2 position);
  void Reload();
  void HitBonus(Vec2 source);
  void Unpause() override;

  int AmmoLeft() const { return ammoLeft_; }

  std::vector<Handle<DovTarget>> movingTargets;
  Handle<SceneObject> crosshair;
  Handle<SceneObject> ammoBar;  // A child for each slot, with a cork in it.
  Handle<Text> timeText;
  Handle<AudioSource> soundSource;

 private:
  static constexpr int kFirstMagazine = 6;

  void OnStart() override;
  void OnFrame() override;
  int GemsRewarded() const override;
  void StoreHighScore(std::string_view key) const override;

  void Aim();
  void Shoot();
  void ShowVolley();
  void ApplyLevel();
  void LevelUp();
  void UpdateScore();
  void UpdateTime();
  void UpdateAmmo() const;
  void PlayVaried(Sound sound) const;

  Vec2 aimPosition_;
  float timeLeft_ = 5;
  float showDelayCount_ = 0;
  float streak_ = 1;
  int ammoLeft_ = kFirstMagazine;
  bool usingMouse_ = false;
};

}  // namespace mirt::Pelltoss
