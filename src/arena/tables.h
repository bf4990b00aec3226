/*
 * Holds the numbers that balance the arena: levels, power-ups, items and enemies. The controller
 * draws items and enemies by weight and reads levels and powerups by index, so the order of those
 * two tables carries meaning. Items and enemies can be added or reordered freely, as long as their
 * chances stay above zero in sum.
 */
#pragma once

#include "engine/assets/asset_name.h"

namespace mirt::TollwickGame {

struct Level {
  // A total, not a gain: the second level runs from 100 to 250.
  int scoreToNextLevel;
  int enemyLimit;
};

// Thresholds must rise. The last one, 4000, only serves as the end of the score bar, since no
// level follows it.
inline constexpr Level levels[] = {{100, 1},  {250, 2},  {450, 3},  {700, 4},  {1000, 5},
                                   {1400, 6}, {1900, 7}, {2500, 8}, {3200, 9}, {4000, 10}};

// Used as an index into powerups, so both must keep the same order and length.
enum class PowerupId { DoubleScore, Speed, Giant };

struct PowerupKind {
  Sprite icon;
  float durationMax;
  float strength;  // The factor of score, speed or size.
};

inline constexpr PowerupKind powerups[] = {
    {"arena/DoubleScore"_sprite, 10, 2},
    {"arena/Speed"_sprite, 8, 1.8f},
    {"arena/Giant"_sprite, 7, 2},
};

enum class KepItemType { Bomb, DoubleSkill, Gem };

struct ItemKind {
  // A weight, not a percentage. The items add up to 23, so the first gem comes 10 times in 23 and
  // each skill once.
  int spawnChance;
  KepItemType itemType;
  Sprite sprite;
  int score = 0;           // Of a gem.
  PowerupId powerup = {};  // Of a skill.
};

inline constexpr ItemKind items[] = {
    {10, KepItemType::Gem, "arena/Shrimp"_sprite, 10},
    {5, KepItemType::Gem, "arena/Scallop"_sprite, 25},
    {2, KepItemType::Gem, "arena/Lobster"_sprite, 50},
    {3, KepItemType::Bomb, "arena/Bomb"_sprite},
    {1, KepItemType::DoubleSkill, "arena/DoubleScore"_sprite, 0, PowerupId::DoubleScore},
    {1, KepItemType::DoubleSkill, "arena/Speed"_sprite, 0, PowerupId::Speed},
    {1, KepItemType::DoubleSkill, "arena/Giant"_sprite, 0, PowerupId::Giant},
};

struct EnemyKind {
  int spawnChance;
  RigName rig;
  float moveSpeed;
  // In ground units at a scale of 1.
  float radius;
};

inline constexpr EnemyKind enemies[] = {
    {3, "arena/Crab"_rig, 1, 0.5f},
    {2, "arena/Stinger"_rig, 0.8f, 0.42f},
    {2, "arena/Snapper"_rig, 1.35f, 0.48f},
};

}  // namespace mirt::TollwickGame
