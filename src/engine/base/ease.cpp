/*
 * Computes easing curves and finds them by name. Both ways rest on one numbering: a curve's value
 * in `Ease` is its family's place in the table times three, plus its form. The table, the prefixes
 * and the enum must therefore keep the same order.
 */
#include "engine/base/ease.h"

#include <iterator>
#include <string>

#include "engine/base/math.h"

namespace mirt {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. At t = 1 / 2.75 the second has an offset of -0.5 / 2.75,
// which gives 0.25 + 0.75 = 1.
float BounceOut(float t) {
  const auto arc = [t](float centre, float lowest) {
    const float offset = t - centre / 2.75f;
    return 7.5625f * offset * offset + lowest;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// A family is given by its "in" form; the other two are reflections of it.
struct Family {
  std::string_view name;
  float (*in)(float t);
};

constexpr Family kFamilies[] = {
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"elastic",
     [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};

enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::string_view kFormPrefixes[] = {"in-", "out-", "in-out-"};
constexpr int kCurveCount = static_cast<int>(Ease::Linear);
// Catches a family added on one side only, but not a different order.
static_assert(std::size(kFamilies) * kFormCount == kCurveCount);

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are exact for every curve, which the formulas alone do not ensure: "expo" would start
  // at 2^-10. `Hold` stays at 0 until t reaches 1.
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Hold) return 0;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease);
  const auto in = kFamilies[index / kFormCount].in;
  if (index % kFormCount == kIn) return in(t);
  if (index % kFormCount == kOut) return 1 - in(1 - t);
  // Two half-size copies of the "in" form, the second turned about the middle. For "quad", 0.25
  // gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "hold") return Ease::Hold;
  // Index 5 is family 1, form 2, and so "in-out-quad".
  for (int index = 0; index < kCurveCount; ++index) {
    const std::string prefix(kFormPrefixes[index % kFormCount]);
    if (name == prefix + std::string(kFamilies[index / kFormCount].name)) {
      return static_cast<Ease>(index);
    }
  }
  return std::nullopt;
}

}  // namespace mirt
