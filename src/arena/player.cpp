/*
 * Walks the player towards the target that the controller sets, and chooses clip and facing on the
 * way. Growing and shrinking run in a routine of their own, in physics steps, and change the scale
 * that Footprint reads, so a giant also reaches farther. Die only removes the figure; ending the
 * game is left to its caller.
 */
#include "arena/player.h"

#include "arcade/effects.h"
#include "engine/animation/rig.h"
#include "engine/scene/scene_object.h"

namespace mirt::TollwickGame {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kArrived = 0.01f;
constexpr float kGrowSeconds = 1;
constexpr float kGrowRate = 5;

}  // namespace

KepPlayer::KepPlayer() : Figure(kRadius) {}

void KepPlayer::OnFrame() {
  const Vec2 way = targetPosition_ - Ground();
  // A raised speed wins over the distance, so the player flies even when it stands still.
  const std::string_view clip = speedMultiplier_ > 1     ? "fly"
                                : Length(way) > kArrived ? "walk"
                                                         : "idle";
  if (rig->Clip() != clip) rig->Loop(clip);
  // Below this distance the last facing is kept, or the rig would flip to and fro on arrival.
  if (std::abs(way.x) > kArrived) rig->Object().SetScale({std::copysign(1.0f, way.x), 1});
  SetGround(MoveTowards(Ground(), targetPosition_, moveSpeed * speedMultiplier_ * FrameSeconds()));
}

void KepPlayer::Rescale(float scale) {
  // Without this, an earlier routine would go on pulling the scale towards its old goal.
  growing_.Stop();
  growing_ = StartRoutine(GrowTo(scale));
}

Routine KepPlayer::GrowTo(float scale) {
  for (int step = 0; step < RoundToInt(kGrowSeconds / kPhysicsStep); ++step) {
    co_await NextPhysicsStep();
    Object().SetScale(Lerp(Object().Scale().y, scale, kPhysicsStep * kGrowRate));
  }
  // The steps only come near the goal: from 1 to 2 they end at about 1.99. This sets it exactly.
  Object().SetScale(scale);
}

bool KepPlayer::Die() {
  if (isImmortal || Object().IsDoomed()) return false;
  arcade::ShowEffect("arena/Caught"_effect, Object().Position());
  Object().Destroy();
  return true;
}

}  // namespace mirt::TollwickGame
