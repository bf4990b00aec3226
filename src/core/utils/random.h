#pragma once

#include "engine/base/random.h"

// The dice of the rules. What only decorates draws from `DecorationRandom` instead.
namespace mirt {
namespace UtilsMirt {

// Both ends are included.
inline int RandomInt(int min, int max) { return RulesRandom().Int(min, max); }
inline float RandomFloat(float min, float max) { return RulesRandom().Float(min, max); }

inline Vec2 RandomPosition(float xStart, float xEnd, float yStart, float yEnd) {
  return {RandomFloat(xStart, xEnd), RandomFloat(yStart, yEnd)};
}

}  // namespace UtilsMirt

using UtilsMirt::RandomFloat;
using UtilsMirt::RandomInt;

}  // namespace mirt
