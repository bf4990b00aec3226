/*
 * Picks the corner of the tank farthest from a danger and steers a pet there. A caller sets the
 * destination first, then starts the run, and RunToCorner swims on until the pet is close enough.
 * The destination is also copied into the saved record.
 */
#include "creatures/pets/corners.h"

#include "core/state/cs_tank.h"

namespace mirt {
namespace {

constexpr float kLeftInset = 0.27f;
constexpr float kRightInset = 2.07f;
constexpr float kFloorInset = 1;
constexpr float kTopInset = 2;
constexpr float kArrivalDistance = 1.5f;

}  // namespace

Vec2 PointOfCorner(int corner) {
  const bool isLeft = corner == kFloorLeft || corner == kTopLeft;
  return {isLeft ? CS::X_GAME + kLeftInset : CS::X_END_GAME - kRightInset,
          corner < kTopLeft ? CS::Y_GAME + kFloorInset : CS::Y_END_GAME - kTopInset};
}

int FarthestCorner(Vec2 danger, bool avoidsFloor) {
  int farthest = kFloorLeft;
  for (const int corner : {kTopRight, kTopLeft, kFloorRight}) {
    // The strict comparison keeps the earlier candidate on a tie, so with all four equally far the
    // left floor corner stays.
    if (Distance(danger, PointOfCorner(corner)) > Distance(danger, PointOfCorner(farthest))) {
      farthest = corner;
    }
  }
  // Relies on the enum's order, where a top corner is its floor corner plus two: kFloorRight 1 + 2
  // = 3, kTopRight.
  return avoidsFloor && farthest < kTopLeft ? farthest + kTopLeft : farthest;
}

void CornerPet::CalculatePositionDestination(int corner) {
  positionDestination = PointOfCorner(corner);
  mPetSaved->xDestination = positionDestination.x;
  mPetSaved->yDestination = positionDestination.y;
}

void CornerPet::StartRunning() {
  mPetSaved->isRunningAway = true;
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  CalculateProperty_Speed__MoveSwim(true);
}

void CornerPet::RunToCorner() {
  if (Distance(Position(), positionDestination) < kArrivalDistance) {
    // Passing false stops the run without asking for the target's release, so a pet may rest in
    // its corner and still watch the boss.
    stopRunningAwayFromBoss_Swim(false);
  } else {
    ChaseTarget_Swim();
  }
}

void CornerPet::stopRunningAwayFromBoss_Swim(bool isReleaseTarget) {
  stopChasingFood_Swim(isReleaseTarget);
  mPetSaved->isRunningAway = false;
  SetAnimationTimeScale(1);
}

}  // namespace mirt
