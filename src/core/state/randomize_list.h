/*
 * Shuffles a list in place: each position swaps with a random one from itself to the end, so an
 * element may stay put.
 */
#pragma once

#include <algorithm>

#include "engine/base/random.h"

namespace mirt::UtilsMirt {

template <class List>
void RandomizeList(List& list) {
  const int last = static_cast<int>(list.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    std::iter_swap(list.begin() + i, list.begin() + RulesRandom().Int(i, last));
  }
}

}  // namespace mirt::UtilsMirt
