#pragma once

namespace mirt::match3 {

// In diamonds.
inline constexpr int kFailedCost = 100;
inline constexpr int kRefillCost = 150;

// With too few diamonds it pays nothing, tells the player so and gives false.
bool PayDiamonds(int price);
// Sends a reward that has just been stored to the cloud.
void SyncReward();

}  // namespace mirt::match3
