#include "match3/economy/lives.h"

#include <algorithm>

namespace mirt::match3 {
namespace {

// The display drops fractions, so this is when it would first read zero.
constexpr float kLastSecond = 1;

}  // namespace

void Lives::Add(int lives) { count = std::clamp(count + lives, 0, kCapOfLife); }

void Lives::Refill() {
  count = kCapOfLife;
  RestLifeTimer = kSecondsPerLife;
}

void Lives::CountDown(float seconds) {
  if (RestLifeTimer <= 0) RestLifeTimer = kSecondsPerLife;
  RestLifeTimer -= seconds;
  if (RestLifeTimer > kLastSecond || IsFull()) return;
  Add(1);
  RestLifeTimer = kSecondsPerLife;
}

void Lives::CatchUp(float secondsAway) {
  if (IsFull()) return;
  if (secondsAway > kSecondsPerLife * static_cast<float>(kCapOfLife - count)) {
    Refill();
  } else {
    CountDown(std::max(secondsAway, 0.0f));
  }
}

}  // namespace mirt::match3
