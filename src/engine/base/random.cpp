/*
 * Three generators with separate states, so drawing from one leaves the others as they were.
 */
#include "engine/base/random.h"

namespace mirt {
namespace {

Random rules(1);
Random decoration(2);
Random tools(3);

}  // namespace

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Index(int count) {
  return count > 0 ? static_cast<int>(Bits() % static_cast<std::uint64_t>(count)) : 0;
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float Random::Fraction() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

Vec2 Random::InUnitCircle() {
  const Vec2 direction = Direction(Float(0, 360));
  // Without the square root, points would crowd towards the centre.
  return direction * std::sqrt(Fraction());
}

void SeedRandom(std::uint64_t seed) {
  Random seeds(seed);
  // The order here decides which seed each stream gets.
  for (Random* stream : {&rules, &decoration, &tools}) *stream = Random(seeds.Bits());
}

Random& RulesRandom() { return rules; }
Random& DecorationRandom() { return decoration; }
Random& ToolsRandom() { return tools; }

}  // namespace mirt
