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
  kItem,             // pellets: walls, floor, the fish that eat them, boss weapons, collectors
  kFish,             // a fish's trigger: pellets, teleports, weapons, the evil, the bottle
  kTeleport,         // fish
  kTriggerWeakness,  // where a boss is hurt: pet weapons and bullets
  kBossWeapon,       // also shots and damage areas: fish, items, walls, floor
  kPetWeapon,        // weaknesses and fish
  kCollector,        // items
  kBullet,           // weaknesses, walls, floor
  kCoin,             // the coins that no fish eats: walls, floor, boss weapons, collectors
  kGem,              // the coins that some fish eat: the same, gem eaters and the evil
  // The other fish triggers meet what `kFish` meets but pellets, and what is said here.
  kGuppy,            // a guppy: pellets and those that hunt guppies
  kCarnivore,        // a carnivore, which hunts guppies: guppies and those that hunt carnivores
  kGuppyHunter,      // guppies, and in a Zen tank pellets
  kCarnivoreHunter,  // carnivores
  kGemEater,         // gems, and in a Zen tank pellets
  kEvil,             // an evil fish, which kills what it touches: all fish, gems and pellets
  kHunter,           // the bottle, which catches guppies: guppies
  kLastLayer = kHunter,
};

// A fish's trigger. Two fish touch only where one may eat the other, or is evil.
inline bool IsFishTrigger(int layer) {
  return layer == kFish || (layer >= kGuppy && layer <= kHunter);
}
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
