#pragma once

#include <algorithm>
#include <array>

#include "core/state/cs_progress.h"
#include "core/state/object_ids.h"

namespace mirt {

// A number for each count of stars, or one for all of them.
class ByStars {
 public:
  constexpr ByStars(float always) { values_.fill(always); }
  constexpr ByStars(float none, float one, float two, float three, float four, float five)
      : values_{none, one, two, three, four, five} {}

  constexpr float operator[](int stars) const {
    return values_[std::clamp(stars, 0, CS::STARS_PET_MAX)];
  }

 private:
  std::array<float, CS::STARS_PET_MAX + 1> values_{};
};

struct PetStats {
  E_PetId id;
  ByStars velocityMax = 2.5f;
  ByStars speed = 100;  // a force
  ByStars rest = 0.5f;  // seconds after its work, or between drops or songs
  ByStars attack = 10;  // damage, or the seconds that its work lasts
  // For the few that wander at a pace of their own.
  ByStars wanderForce = 150;
  ByStars wanderSpeed = 2.5f;
  float zenRestFactor = 1;
};

const PetStats& StatsOfPet(E_PetId id);

}  // namespace mirt
