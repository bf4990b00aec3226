/*
 * Changes scene a moment after a button press, with all of its ways out passing through
 * AfterLoadDelay().
 */
#include "arcade/level_loader.h"

#include "core/audio/sound.h"
#include "core/scenes/navigation.h"
#include "core/utils/delay.h"
#include "engine/scene/scene.h"

namespace mirt::arcade {
namespace {

constexpr float kLoadDelay = 0.15f;

}  // namespace

void LevelLoader::ActionButtonPlay() {
  PlayClick();
  LoadLevel();
}

void LevelLoader::LoadLevel() {
  AfterLoadDelay([this] { UtilsMirt::GotoScene(levelName_, *this); });
}

void LevelLoader::RestartLevel() {
  AfterLoadDelay([] {
    // Another way out may have begun during the delay, and a reload must not cut across it.
    if (!UtilsMirt::IsLeavingScene()) LoadScene(SceneName());
  });
}

void LevelLoader::AfterLoadDelay(std::function<void()> load) {
  // The flag is never cleared: the first request wins, and later ones are dropped.
  if (std::exchange(isLoading_, true)) return;
  // A press on the pause sheet comes while the time scale is 0.
  SetTimeScale(1);
  if (soundLoad) PlaySound(soundLoad);
  DoDelay(*this, kLoadDelay, std::move(load));
}

}  // namespace mirt::arcade
