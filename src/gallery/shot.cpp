/*
 * Tests a small, still circle against every duck on each physics step, reports the hits to the
 * controller and removes itself after a tenth of a second.
 */
#include "gallery/shot.h"

#include "gallery/game_controller.h"
#include "gallery/target.h"

namespace mirt::Pelltoss {
namespace {

constexpr float kRadius = 0.1f;
constexpr float kLifeSeconds = 0.1f;

}  // namespace

DovShot::DovShot(DovGameController& controller)
    : controller_(controller), triggers_(controller.movingTargets.size()) {}

void DovShot::OnPhysicsStep() {
  const arcade::Circle shot{Object().Position(), kRadius};
  for (std::size_t i = 0; i < triggers_.size(); ++i) {
    DovTarget& target = *controller_->movingTargets[i];
    // `HitTarget` knocks the duck down, so it is asked only after the touch is certain. One shot
    // can hit several ducks, each with its own bonus.
    if (triggers_[i].Enters(shot, target.Body()) && target.HitTarget())
      controller_->HitBonus(shot.centre);
  }
  // The age grows after the test, so every shot gets at least one.
  age_ += kPhysicsStep;
  if (age_ >= kLifeSeconds) Object().Destroy();
}

}  // namespace mirt::Pelltoss
