#pragma once

#include "creatures/pets/pet.h"

namespace mirt {

// The numbers are stored in saves.
enum Corner : int { kFloorLeft, kFloorRight, kTopLeft, kTopRight, kCornerCount };

// Where a pet stays when it has run to that corner of the tank.
Vec2 PointOfCorner(int corner);

// Of equally distant ones the first wins, and otherwise the last. With `avoidsFloor` a floor
// corner gives way to the one above it.
int FarthestCorner(Vec2 danger, bool avoidsFloor);

// A swimmer that runs to a corner in a fight.
class CornerPet : public Pet {
 protected:
  void CalculatePositionDestination(int corner);
  void StartRunning();
  // Swims on towards its corner, and stops running when it is there.
  void RunToCorner();
  void stopRunningAwayFromBoss_Swim(bool isReleaseTarget);
};

}  // namespace mirt
