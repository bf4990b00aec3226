/*
 * Keeps the shop data of every fish in one constant list and turns it into the keyed table that
 * the game reads. HasFishData asks the list directly, while BuildFishTable makes a new M_FishData
 * for each row and puts the description into the current language. BuildFishTable returns its
 * table and leaves DATA_FISH alone, so the caller has to store the result, and must build again
 * after a change of language.
 */
#include "core/state/cs_fish.h"

#include <algorithm>

#include "core/localization/terms.h"

namespace mirt::CS {

namespace {

using enum E_FishId;
using enum E_SpeedId;
using namespace ScriptLocalization;

constexpr E_RareId kCommon = E_RareId::None;
constexpr E_RareId kRare = E_RareId::Rare;
constexpr E_RareId kRarest = E_RareId::SuperRare;

// One line of the list below, filled by position. The two prices are both ints, so swapping them
// still compiles. `description` comes last so that a row can leave it out and get an empty Term,
// as Urchin and Mom do.
struct FishRow {
  E_FishId id;
  // The species that the fish counts as. A species of its own repeats its `id` here; a variant
  // names another row's, as Guppy_Frozen names Goldie.
  E_FishId baseType;
  const char* name;
  E_SpeedId speed;
  int priceInCoins;
  int priceInDiamonds;
  E_RareId scarcity;
  Term description;
};

// Species come first, then their variants. The variants' identifiers use other words than the
// species: Guppy_ belongs to Goldie, Carnivore_ to Piranha, Ultravore_ to Terrijaw and Bottle_ to
// Booling. Every variant has a coin price of 0 and is priced in diamonds alone, while Urchin, Red
// Urchin and Mom have a diamond price of 0. Red Urchin is a species of its own, not a variant of
// Urchin. Keep each `id` to one row, since a second would replace the first in the table.
constexpr FishRow kFish[] = {
    {Goldie, Goldie, "Goldie", Normal, 100, 20, kCommon, aAdorable_fish_that_everyone},
    {Piranha, Piranha, "Piranha", Normal, 1000, 100, kCommon, aIt_loves_to_eat_small},
    {Urchin, Urchin, "Urchin", Normal, 250, 0, kCommon},
    {UrchinRed, UrchinRed, "Red Urchin", Normal, 3000, 0, kCommon},
    {Booling, Booling, "Booling", Normal, 750, 4000, kCommon, aIt_s_a_fish_that_can_t_swim},
    {Clam, Clam, "Clam", Normal, 5000, 2000, kCommon, aClam_wants_to_eat},
    {Starfish, Starfish, "Starfish", Normal, 750, 2000, kCommon, aIt_eats_gems_from},
    {Jelly, Jelly, "Jelly", Normal, 5000, 5000, kCommon, aIt_eats_gems_from_Booling},
    {Mom, Mom, "Mom", Normal, 200, 0, kCommon},
    {Terrijaw, Terrijaw, "Terrijaw", Normal, 10000, 6000, kCommon, aThe_giant_in_the_sea},
    {Guppy_Hologram, Goldie, "Holo Goldie", Fast, 0, 5000, kRarest, Hologram_effect_},
    {Guppy_Rainbow, Goldie, "Rainbow Goldie", Fast, 0, 5000, kRarest, Rainbow_effect_},
    {Guppy_Frozen, Goldie, "Icy Goldie", Fast, 0, 2000, kRare, Icy_effect_},
    {Guppy_Colorful, Goldie, "Colorful Goldie", Fast, 0, 1000, kRare, aChanges_color_continuously},
    {Guppy_Color1, Goldie, "Goldie C1", Fast, 0, 500, kRare, aAnother_good_looking_color_},
    {Guppy_Color2, Goldie, "Goldie C2", Fast, 0, 500, kRare, aAnother_good_looking_color_},
    {Guppy_Color3, Goldie, "Goldie C3", Fast, 0, 500, kRare, aAnother_good_looking_color_},
    {Guppy_Color4, Goldie, "Goldie C4", Fast, 0, 500, kRare, aAnother_good_looking_color_},
    {Guppy_Color5, Goldie, "Goldie C5", Fast, 0, 500, kRare, aAnother_good_looking_color_},
    {Carnivore_Hologram, Piranha, "Holo Piranha", Normal, 0, 10000, kRarest, Hologram_effect_},
    {Carnivore_Rainbow, Piranha, "Rainbow Piranha", Normal, 0, 10000, kRarest, Rainbow_effect_},
    {Carnivore_Frozen, Piranha, "Icy Piranha", Normal, 0, 3000, kRare, Icy_effect_},
    {Carnivore_Colorful, Piranha, "Colorful Piranha", Normal, 0, 2000, kRare,
     aChanges_color_continuously},
    {Ultravore_Hologram, Terrijaw, "Holo Terrijaw", Normal, 0, 50000, kRarest, Hologram_effect_},
    {Ultravore_Rainbow, Terrijaw, "Rainbow Terrijaw", Normal, 0, 50000, kRarest, Rainbow_effect_},
    {Ultravore_Frozen, Terrijaw, "Icy Terrijaw", Normal, 0, 12000, kRare, Icy_effect_},
    {Ultravore_Colorful, Terrijaw, "Colorful Terrijaw", Normal, 0, 10000, kRare,
     aChanges_color_continuously},
    {Starfish_Hologram, Starfish, "Holo Starfish", Normal, 0, 15000, kRarest, Hologram_effect_},
    {Starfish_Rainbow, Starfish, "Rainbow Starfish", Normal, 0, 15000, kRarest, Rainbow_effect_},
    {Starfish_Frozen, Starfish, "Icy Starfish", Normal, 0, 4000, kRare, Icy_effect_},
    {Starfish_Colorful, Starfish, "Colorful Starfish", Normal, 0, 3000, kRare,
     aChanges_color_continuously},
    {Bottle_Hologram, Booling, "Holo Booling", Normal, 0, 35000, kRarest, Hologram_effect_},
    {Bottle_Rainbow, Booling, "Rainbow Booling", Normal, 0, 35000, kRarest, Rainbow_effect_},
    {Bottle_Frozen, Booling, "Icy Booling", Normal, 0, 8000, kRare, Icy_effect_},
    {Bottle_Colorful, Booling, "Colorful Booling", Normal, 0, 7000, kRare,
     aChanges_color_continuously},
    {Clam_Hologram, Clam, "Holo Clam", Normal, 0, 25000, kRarest, Hologram_effect_},
    {Clam_Rainbow, Clam, "Rainbow Clam", Normal, 0, 25000, kRare, Rainbow_effect_},
    {Clam_Frozen, Clam, "Icy Clam", Normal, 0, 6000, kRare, Icy_effect_},
    {Clam_Colorful, Clam, "Colorful Clam", Normal, 0, 5000, kRare, aChanges_color_continuously},
    {Jelly_Hologram, Jelly, "Holo Jelly", Normal, 0, 40000, kRarest, Hologram_effect_},
    {Jelly_Rainbow, Jelly, "Rainbow Jelly", Normal, 0, 40000, kRarest, Rainbow_effect_},
    {Jelly_Frozen, Jelly, "Icy Jelly", Normal, 0, 10000, kRare, Icy_effect_},
    {Jelly_Colorful, Jelly, "Colorful Jelly", Normal, 0, 8000, kRare, aChanges_color_continuously},
    {Guppy_Flappy, Goldie, "Flappy Goldie", Fast, 0, 30000, kRarest},
    {Guppy_Spiderman, Goldie, "Spider Goldie", Fast, 0, 50000, kRarest},
    {Guppy_Sunflower, Goldie, "Sunflower Goldie", Fast, 0, 50000, kRarest},
    {Guppy_Mario, Goldie, "Plumber Goldie", Fast, 0, 30000, kRarest},
    {Guppy_Witch, Goldie, "Witch Goldie", Fast, 0, 40000, kRarest},
    {Guppy_Playboy, Goldie, "Playboy Goldie", Fast, 0, 40000, kRarest},
    {Carnivore_Garfield, Piranha, "Meow Piranha", Normal, 0, 120000, kRarest},
    {Carnivore_Ladybug, Piranha, "Ladybug Piranha", Normal, 0, 130000, kRarest},
    {Carnivore_Pirate, Piranha, "Pirate Piranha", Normal, 0, 120000, kRarest},
    {Carnivore_Superman, Piranha, "Super Piranha", Normal, 0, 150000, kRarest},
    {Ultravore_Bee, Terrijaw, "Wasp Terrijaw", Normal, 0, 260000, kRarest},
    {Ultravore_Flinstone, Terrijaw, "Ancient Terrijaw", Normal, 0, 250000, kRarest},
    {Ultravore_Landlord, Terrijaw, "Landlord Terrijaw", Normal, 0, 250000, kRarest},
    {Ultravore_Venom, Terrijaw, "Venom Terrijaw", Normal, 0, 500000, kRarest},
};

}  // namespace

// Compares only the `id` of each row and walks the whole list on every call. The list is
// constexpr, so this also works while other globals are still being initialised.
bool HasFishData(E_FishId id) { return std::ranges::count(kFish, id, &FishRow::id) > 0; }

// Every call makes new objects, so whoever still holds a pointer from an earlier table keeps that
// row with its old description.
OrderedMap<E_FishId, std::shared_ptr<M_FishData>> BuildFishTable() {
  OrderedMap<E_FishId, std::shared_ptr<M_FishData>> table;
  for (const FishRow& row : kFish) {
    // The assignment yields the map's own slot, so `fish` refers to the pointer just stored. It is
    // used only until the next row is inserted.
    auto& fish = table[row.id] = std::make_shared<M_FishData>();
    // Takes the base species, not `row.id`: the entry for Guppy_Frozen gets the type Goldie, and
    // which variant it is shows only in the map's key.
    fish->SetFishType(row.baseType);
    fish->name = row.name;
    // The term is resolved to text here and now, so a later change of language does not reach this
    // object. Rows without a description pass through here as well, so an empty Term has to stay
    // callable.
    fish->description = row.description();
    fish->speedId = row.speed;
    // Coins go to `price_Game` and diamonds to `price_Tank`: Booling gets 750 and 4000.
    fish->price_Game = row.priceInCoins;
    fish->price_Tank = row.priceInDiamonds;
    fish->rareId = row.scarcity;
  }
  return table;
}

}  // namespace mirt::CS
