/*
 * Moves an enemy over the arena and asks the controller to kill the player on contact. OnStart
 * picks a first target and faces it; from then on OnFrame walks along heading_ while bending that
 * heading towards targetPosition_, and ChangeTarget draws a new point every five seconds. While
 * isSpawning_ holds, the enemy neither moves nor catches. Contact is tested apart from the
 * movement, in the physics step.
 */
#include "arena/enemy.h"

#include "arcade/effects.h"
#include "arena/game_controller.h"
#include "arena/player.h"
#include "core/audio/sound.h"
#include "engine/animation/rig.h"

namespace mirt::TollwickGame {
namespace {

constexpr float kChangeTargetTime = 5;
constexpr float kTurnRate = Degrees(0.5f);
constexpr float kArrived = 0.1f;

}  // namespace

KepEnemy::KepEnemy(KepGameController& controller, const EnemyKind& kind)
    : Figure(kind.radius), controller_(controller), moveSpeed_(kind.moveSpeed) {}

Vec2 KepEnemy::Velocity() const { return isSpawning_ ? Vec2{} : Direction(heading_) * moveSpeed_; }

void KepEnemy::OnStart() {
  ChangeTarget();
  // Ground() has to be set by now, which the spawner does right after building.
  heading_ = AngleOf(targetPosition_ - Ground());
  rig->PlayOnce("spawn");
  arcade::ShowEffect("arena/Burrow"_effect, Object().Position());
  PlaySound("sounds/arena/Spawn"_sound);
}

void KepEnemy::ChangeTarget() {
  changeTargetTimeCount_ = kChangeTargetTime;
  targetPosition_ = RandomGroundPoint();
}

void KepEnemy::OnFrame() {
  // Only the rig is mirrored, so the shadow and the scale that Footprint reads stay as they are.
  rig->Object().SetScale({std::copysign(1.0f, Direction(heading_).x), 1});
  if (isSpawning_ && !rig->IsFinished()) return;
  // True once, in the first frame after the spawn clip has ended.
  if (std::exchange(isSpawning_, false)) rig->Loop("walk");

  // Close to its target it stops walking but goes on turning until the timer brings a new one.
  if (Distance(Ground(), targetPosition_) > kArrived)
    SetGround(Ground() + Velocity() * FrameSeconds());
  const float turn = kTurnRate * FrameSeconds();
  heading_ += Clamp(AngleBetween(heading_, AngleOf(targetPosition_ - Ground())), -turn, turn);
  changeTargetTimeCount_ -= FrameSeconds();
  if (changeTargetTimeCount_ <= 0) ChangeTarget();
}

void KepEnemy::OnPhysicsStep() {
  const KepPlayer* player = controller_->playerObject;
  // Enters comes before isSpawning_ so that it keeps track during the spawn clip. A player who
  // already stands in the circle when the clip ends is caught only after they have parted and
  // touched again.
  if (!player || !trigger_.Enters(Footprint(), player->Footprint()) || isSpawning_) return;
  controller_->KillPlayer();
  PlaySound("sounds/arena/Caught"_sound);
}

}  // namespace mirt::TollwickGame
