/*
 * Tells young fish from grown ones by their growth stage.
 */
#include "creatures/pets/neighbours.h"

namespace mirt {

bool IsYoung(const Fish& fish) {
  return fish.fishChildId == E_FishChildId::Small || fish.fishChildId == E_FishChildId::Medium;
}

}  // namespace mirt
