#pragma once

#include <string_view>

namespace mirt {

// The tank's physics layers, each with what it meets.
namespace layer {
enum : int {
  kNothing,          // only for the pointer and for queries
  kGround,           // the floor
  kPlatform,         // the side walls and the ceiling
  kSolid,            // a creature's bulk: walls and floor
  kItem,             // pellets and what fish eat: walls, floor, fish, boss weapons, collectors
  kFish,             // a fish's trigger: items, fish, teleports, boss and pet weapons
  kTeleport,         // fish
  kTriggerWeakness,  // where a boss is hurt: pet weapons and bullets
  kBossWeapon,       // also shots and damage areas: fish, items, walls, floor
  kPetWeapon,        // weaknesses and fish
  kCollector,        // items
  kBullet,           // weaknesses, walls, floor
  kCoin,             // the coins that no fish eats: walls, floor, boss weapons, collectors
  kLastLayer = kCoin,
};
}  // namespace layer

namespace tag {
inline constexpr std::string_view kPlatform = "Platform";  // all four sides of the tank
inline constexpr std::string_view kFood = "Food";
inline constexpr std::string_view kMoney = "Money";  // all but the two kinds that fish eat
inline constexpr std::string_view kMoneyGem1 = "Money_Gem1";
inline constexpr std::string_view kMoneyGem2 = "Money_Gem2";
inline constexpr std::string_view kFishGuppy = "Fish_Guppy";
inline constexpr std::string_view kFishCarnivore = "Fish_Carnivore";
inline constexpr std::string_view kFishUltravore = "Fish_Ultravore";
}  // namespace tag

void SetUpTankLayers();

}  // namespace mirt
