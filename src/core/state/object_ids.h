#pragma once

namespace mirt {

// The kinds of things in a tank. The numbers are stored in saves: only ever add at the end.

// The ten base fish, then their variants. In a variant's name Guppy is the Goldie, Carnivore the
// Piranha, Ultravore the Terrijaw and Bottle the Booling.
enum class E_FishId {
  None = 3000000,
  Goldie,
  Piranha,
  Urchin,
  UrchinRed,
  Starfish,
  Clam,
  Booling,
  Jelly,
  Mom,
  Terrijaw,
  Guppy_TrailBubble,
  Guppy_TrailLight,
  Guppy_TrailRainbow,
  Guppy_Hologram,
  Guppy_Rainbow,
  Guppy_Tesla,
  Guppy_Saturn,
  Guppy_Future,
  Guppy_Sparkle,
  Guppy_Frozen,
  Guppy_Colorful,
  Guppy_Color1,
  Guppy_Color2,
  Guppy_Color3,
  Guppy_Color4,
  Guppy_Color5,
  Carnivore_Hologram,
  Carnivore_Rainbow,
  Carnivore_Frozen,
  Carnivore_Colorful,
  Ultravore_Hologram,
  Ultravore_Rainbow,
  Ultravore_Frozen,
  Ultravore_Colorful,
  Starfish_Hologram,
  Starfish_Rainbow,
  Starfish_Frozen,
  Starfish_Colorful,
  Bottle_Hologram,
  Bottle_Rainbow,
  Bottle_Frozen,
  Bottle_Colorful,
  Clam_Hologram,
  Clam_Rainbow,
  Clam_Frozen,
  Clam_Colorful,
  Jelly_Hologram,
  Jelly_Rainbow,
  Jelly_Frozen,
  Jelly_Colorful,
  Guppy_Flappy,
  Guppy_Mario,
  Ultravore_Flinstone,
  Carnivore_Garfield,
  Ultravore_Venom,
  Carnivore_Superman,
  Guppy_Spiderman,
  Ultravore_Bee,
  Carnivore_Ladybug,
  Guppy_Sunflower,
  Guppy_Playboy,
  Guppy_Witch,
  Carnivore_Pirate,
  Ultravore_Landlord,
};

// Growth stages.
enum class E_FishChildId { None, Small, Medium, Large, Star, King };

enum class E_PetId {
  None = 1150000,
  DropMoney,
  Feeder,
  AttackSword,
  Director,
  Swallow,
  Sing,
  Lightning,
  CollectMoneyBottom,
  CollectMoneyAround,
  SaveLife,
  KeepFishUp,
  SlowDownMoney,
  Shield,
  AttackPopOut,
  AttackLamp,
  AttackGhost,
  AttackPoison,
  AttackFire,
  AttackFrozen,
  AttackThunder,
  AttackBiteBottom,
  KeepFood,
  AttackBiteBottomHigh,
  Mom,
  AttackPopOutXtra,
};

enum class E_BossId { One, Two, Three, Four, Five, Six, Seven, Eight, Nine };

// What a fish drops. `GuppySmall` is the baby of a mother fish.
enum class E_MoneyId {
  None = 1100000,
  GuppySmall,
  Coin1,
  Coin2,
  Gem1,
  Gem2,
  Gem3,
  Gem4,
  Gem5,
  Gem6,
  Gem7,
  Gem8,
};

enum class E_FoodQuality { None = 1000000, One, Two, Three, Four, Five, Six, Seven };

enum class E_FoodQuantity { One = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine };

enum class E_GunId { Gun1 = 1, Gun2, Gun3, Gun4, Gun5, Gun6, Gun7 };

enum class E_EntityType { Fish, Pet, Boss };

// What a creature hunts: pellets, coins, fish or bosses.
enum class E_FoodGroup { Normal, Money, Fish, Boss };

}  // namespace mirt
