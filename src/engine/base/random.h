#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace mirt {

// A stream of random numbers that is the same with every compiler and standard library.
class Random {
 public:
  explicit constexpr Random(std::uint64_t seed = 1) : state_(seed) {}

  std::uint64_t Bits();
  // From 0 up to, but not including, `count`; 0 when there is nothing to choose from.
  int Index(int count);
  // Both ends are included.
  int Int(int min, int max) { return min + Index(max - min + 1); }
  // From 0 up to, but not including, 1.
  float Fraction();
  float Float(float min, float max) { return Lerp(min, max, Fraction()); }
  bool Chance(float probability) { return Fraction() < probability; }
  Vec2 InUnitCircle();

  template <class Range>
  auto& Pick(Range& range) {
    return range[Index(static_cast<int>(std::size(range)))];
  }

  template <class Range>
  void Shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) {
      std::swap(range[i], range[Int(0, i)]);
    }
  }

 private:
  std::uint64_t state_;
};

// One seed gives three streams, so that a new sparkle or a new bot never changes how a run plays.
void SeedRandom(std::uint64_t seed);
Random& RulesRandom();
Random& DecorationRandom();
Random& ToolsRandom();

}  // namespace mirt
