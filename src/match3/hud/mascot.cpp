/*
 * Ties the mascot's rig to the level's events, so that she cheers at combos, loops her win clip
 * before a win and plays the losing clip once, with idle as the state between.
 */
#include "match3/hud/mascot.h"

#include "engine/animation/rig.h"
#include "engine/scene/scene_object.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {

void CharacterAnim::OnCreate() {
  LevelManager::OnCombo.Connect(*this, &CharacterAnim::Cheer);
  LevelManager::OnPreWin.Connect(*this, [this] { rig_->Loop("win"); });
  LevelManager::OnPreFailed.Connect(*this, [this](bool) { rig_->PlayOnce("lose"); });
  rig_->onComplete.Connect(*this, [this](std::string_view) {
    // A completion while the rig is not finished changes nothing, which leaves a running loop
    // alone.
    if (rig_->IsFinished()) rig_->Loop("idle");
  });
}

// She cannot be here while she gives a lesson or stands beside a result.
void CharacterAnim::OnLateFrame() {
  const LevelManager& driver = *LevelManager::THIS;
  const GameState state = driver.GetGameStatus();
  rig_->SetEnabled(!driver.tutorialTime && state != GameState::Win && state != GameState::GameOver);
}

void CharacterAnim::Cheer() {
  // Another combo does not restart the cheer, nor turn the win loop into a single play.
  if (rig_->Clip() != "win") rig_->PlayOnce("win");
}

Rig& AddMascot(SceneObject& parent, const Placement& place, float scale, std::string_view clip) {
  SceneObject& mascot = parent.AddChild("Mascot", place);
  mascot.SetScale(scale);
  auto& rig = mascot.Add<Rig>("mascot/Zora"_rig, clip);
  rig.blendSeconds = 0.3f;
  rig.clock = Clock::Real;
  return rig;
}

}  // namespace mirt::match3
