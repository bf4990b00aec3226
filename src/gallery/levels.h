#pragma once

namespace mirt::Pelltoss {

struct Level {
  int scoreToNextLevel;
  int timeBonus;
  int maximumTargets;
  int ammo;
  float movingSpeed;
};

// A volley comes every 3 s, and one of 3, 4, 5, 6 or 7 ducks is worth 60, 90, 125, 165 or 210.
// clang-format off
inline constexpr Level levels[] = {
    // score time ducks ammo speed
    { 150,   20,   3,    6,  0.8f},
    { 400,   12,   4,    6,  1.0f},
    { 750,   13,   4,    7,  1.2f},
    {1200,   13,   5,    7,  1.4f},
    {1750,   14,   5,    8,  1.6f},
    {2400,   14,   6,    8,  1.8f},
    {3100,   14,   6,    9,  1.9f},
    {3900,   14,   7,    9,  2.0f},
    {4800,   15,   7,   10,  2.1f},
    {5800,   15,   8,   10,  2.2f},
};
// clang-format on

inline constexpr int kLargestMagazine = 10;

}  // namespace mirt::Pelltoss
