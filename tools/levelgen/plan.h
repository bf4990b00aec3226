#pragma once

#include <string_view>
#include <vector>

#include "match3/level/level_data.h"

// What each level is about, before it has a board.
namespace mirt::levelgen {

inline constexpr int kHandMadeLevels = 20;
inline constexpr int kLastLevel = 212;

enum class Goal { Colors, Score, Bonuses, Fossils, Ice, Crates, Treasure, Jelly, Ingredients };

enum class Twist {
  Clock,
  Boards,
  Teleports,
  Current,
  Eddies,
  Walls,
  Rocks,
  Octopus,
  Ink,
  Sponges,
  Nets,
  Fossils,
  Bombs,
  Gifts,
};

struct Plan {
  std::string_view chapter;
  float difficulty = 0;
  std::vector<Goal> goals;
  std::vector<Twist> twists;

  bool Has(Goal goal) const;
  bool Has(Twist twist) const;
};

constexpr bool IsRushLevel(int level) { return level > match3::kCampaignLevels; }

// From 0 to 1. It climbs through each chapter, and falls back most of the way for the next.
float DifficultyOf(int level);

// For the levels after the hand-made ones.
Plan PlanOf(int level);

}  // namespace mirt::levelgen
