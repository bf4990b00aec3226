#pragma once

#include "core/state/object_ids.h"
#include "engine/assets/asset_name.h"

namespace mirt {

// What the common code needs to know of each base kind of fish.
struct FishTraits {
  Sound splash;
  bool grows = false;  // if so, its size decides the two scales below
  float bubbleScale = 1.5f;
  float bloodScale = 1;
};

const FishTraits& TraitsOf(E_FishId fishType);

template <class T>
constexpr T BySize(E_FishChildId size, T small, T medium, T other) {
  if (size == E_FishChildId::Small) return small;
  return size == E_FishChildId::Medium ? medium : other;
}

float BubbleScale(E_FishId fishType, E_FishChildId size);
float BloodScale(E_FishId fishType, E_FishChildId size);

constexpr bool IsUrchin(E_FishId fishType) {
  return fishType == E_FishId::Urchin || fishType == E_FishId::UrchinRed;
}

// These two live on the floor, and pay for each meal instead of by the clock.
constexpr bool IsBottomHunter(E_FishId fishType) {
  return fishType == E_FishId::Clam || fishType == E_FishId::Booling;
}

}  // namespace mirt
