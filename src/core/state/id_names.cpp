/*
 * Turns the identifiers of fish, pets, bosses, money and food into their names. Each set has a
 * table in the order of its enum, and each `NameOf` overload pairs that table with the matching
 * range from `ids.h`. `NameIn` then uses the distance from the start of the range as the position
 * in the table. `IdNamed` in the header goes the other way by trying `NameOf` on one member after
 * another, so a wrong entry here would mislead both directions.
 */
#include "core/state/id_names.h"

#include <span>

namespace mirt {

namespace {

// Entry 0 belongs to `Goldie`, the first member of `kAllFish`, and not to `None`. The 64 entries
// match the numbers 3000001 to 3000064 one for one. A new fish needs its name at the end here, its
// member at the end of the enum, and the `last` of `kAllFish` moved to it. If the range grew
// without the table, the lookup would read past the end; a name put in the middle would shift the
// names of all later fish.
constexpr std::string_view kFishNames[] = {"Goldie",
                                           "Piranha",
                                           "Urchin",
                                           "UrchinRed",
                                           "Starfish",
                                           "Clam",
                                           "Booling",
                                           "Jelly",
                                           "Mom",
                                           "Terrijaw",
                                           "Guppy_TrailBubble",
                                           "Guppy_TrailLight",
                                           "Guppy_TrailRainbow",
                                           "Guppy_Hologram",
                                           "Guppy_Rainbow",
                                           "Guppy_Tesla",
                                           "Guppy_Saturn",
                                           "Guppy_Future",
                                           "Guppy_Sparkle",
                                           "Guppy_Frozen",
                                           "Guppy_Colorful",
                                           "Guppy_Color1",
                                           "Guppy_Color2",
                                           "Guppy_Color3",
                                           "Guppy_Color4",
                                           "Guppy_Color5",
                                           "Carnivore_Hologram",
                                           "Carnivore_Rainbow",
                                           "Carnivore_Frozen",
                                           "Carnivore_Colorful",
                                           "Ultravore_Hologram",
                                           "Ultravore_Rainbow",
                                           "Ultravore_Frozen",
                                           "Ultravore_Colorful",
                                           "Starfish_Hologram",
                                           "Starfish_Rainbow",
                                           "Starfish_Frozen",
                                           "Starfish_Colorful",
                                           "Bottle_Hologram",
                                           "Bottle_Rainbow",
                                           "Bottle_Frozen",
                                           "Bottle_Colorful",
                                           "Clam_Hologram",
                                           "Clam_Rainbow",
                                           "Clam_Frozen",
                                           "Clam_Colorful",
                                           "Jelly_Hologram",
                                           "Jelly_Rainbow",
                                           "Jelly_Frozen",
                                           "Jelly_Colorful",
                                           "Guppy_Flappy",
                                           "Guppy_Mario",
                                           "Ultravore_Flinstone",
                                           "Carnivore_Garfield",
                                           "Ultravore_Venom",
                                           "Carnivore_Superman",
                                           "Guppy_Spiderman",
                                           "Ultravore_Bee",
                                           "Carnivore_Ladybug",
                                           "Guppy_Sunflower",
                                           "Guppy_Playboy",
                                           "Guppy_Witch",
                                           "Carnivore_Pirate",
                                           "Ultravore_Landlord"};

// The 25 entries match 1150001 to 1150025. "Mom" is a fish as well as a pet, so a name identifies
// a member only together with its set, which is why `IdNamed` takes a range.
constexpr std::string_view kPetNames[] = {"DropMoney",
                                          "Feeder",
                                          "AttackSword",
                                          "Director",
                                          "Swallow",
                                          "Sing",
                                          "Lightning",
                                          "CollectMoneyBottom",
                                          "CollectMoneyAround",
                                          "SaveLife",
                                          "KeepFishUp",
                                          "SlowDownMoney",
                                          "Shield",
                                          "AttackPopOut",
                                          "AttackLamp",
                                          "AttackGhost",
                                          "AttackPoison",
                                          "AttackFire",
                                          "AttackFrozen",
                                          "AttackThunder",
                                          "AttackBiteBottom",
                                          "KeepFood",
                                          "AttackBiteBottomHigh",
                                          "Mom",
                                          "AttackPopOutXtra"};

// Bosses are numbered from 0 and have no `None` member, so here the number is itself the position:
// `Nine` is 8 and finds the ninth entry.
constexpr std::string_view kBossNames[] = {"One", "Two",   "Three", "Four", "Five",
                                           "Six", "Seven", "Eight", "Nine"};

// The table starts at `Coin1`, as `kAllMoney` does. `GuppySmall` has the number before it, lies
// outside the range and is therefore named "None". `Gem1` is 1100004, which less the 1100002 of
// `Coin1` gives position 2.
constexpr std::string_view kMoneyNames[] = {"Coin1", "Coin2", "Gem1", "Gem2", "Gem3",
                                            "Gem4",  "Gem5",  "Gem6", "Gem7", "Gem8"};

// These repeat names of bosses; the type of the identifier decides which table is read.
constexpr std::string_view kFoodNames[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};

// `names` must have at least `ids.size()` entries, in the order of the range.
template <class Id>
std::string_view NameIn(std::span<const std::string_view> names, IdRange<Id> ids, Id id) {
  // The range is tested first because the span does not check its index: `E_FishId::None` would
  // give position -1. Any number outside the range, such as one cast from a damaged save, gets
  // "None" too. The names are literals, so the returned view never dangles.
  return ids.Contains(id) ? names[ids.IndexOf(id)] : "None";
}

}  // namespace

// `Guppy_TrailBubble` is 3000011, so its position is 3000011 - 3000001 = 10, just after the ten
// base fish.
std::string_view NameOf(E_FishId id) { return NameIn(kFishNames, kAllFish, id); }
std::string_view NameOf(E_PetId id) { return NameIn(kPetNames, kAllPets, id); }
std::string_view NameOf(E_BossId id) { return NameIn(kBossNames, kAllBosses, id); }
std::string_view NameOf(E_MoneyId id) { return NameIn(kMoneyNames, kAllMoney, id); }
std::string_view NameOf(E_FoodQuality id) { return NameIn(kFoodNames, kAllFood, id); }

}  // namespace mirt
