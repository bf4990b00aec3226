/*
 * Scales the gate to 1.2 and then to SCALE_ORIGIN; pulse_ holds whichever tween is running, so
 * IsAnimating covers both halves.
 */
#include "core/fx/teleport.h"

namespace mirt {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

void Teleport::Animate() {
  if (IsAnimating()) return;
  pulse_ = tween::Scale(Object(), kPulseScale, kGrowSeconds).Then(*this, [this] {
    pulse_ = tween::Scale(Object(), SCALE_ORIGIN, kShrinkSeconds);
  });
}

}  // namespace mirt
