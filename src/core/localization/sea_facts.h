#pragma once

#include <string>

namespace mirt {

inline constexpr int kSeaFactCount = 131;

// One sentence about the sea, by its index from 0.
std::string SeaFact(int index);

}  // namespace mirt
