#pragma once

namespace mirt::match3 {

inline constexpr int kCapOfLife = 5;
inline constexpr float kSecondsPerLife = 15 * 60 + 60;

// The player's lives, and the countdown that brings them back one by one.
struct Lives {
  bool IsFull() const { return count >= kCapOfLife; }
  void Add(int lives);
  void Refill();
  // The countdown also runs while no life is missing.
  void CountDown(float seconds);
  // For time spent away: it gives every life back if it is long enough, and else one at most.
  void CatchUp(float secondsAway);

  int count = 0;
  float RestLifeTimer = 0;  // Seconds until the next life.
};

}  // namespace mirt::match3
