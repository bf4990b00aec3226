/*
 * Answers how to build the fish of a given id. TemplateOfFish looks up the fish's data, takes the
 * row of kKinds for its fishType, and then lets a row of kCostumes for the id itself replace the
 * rig. A costume thus changes the look and keeps the build function of its kind.
 */
#include "core/state/cs_fish.h"
#include "creatures/fish/bottle.h"
#include "creatures/fish/clam.h"
#include "creatures/fish/guppy.h"
#include "creatures/fish/jelly.h"
#include "creatures/fish/mom.h"
#include "creatures/fish/predator.h"
#include "creatures/fish/starfish.h"
#include "creatures/fish/urchin.h"
#include "tank/entities/fish_template.h"

namespace mirt {
namespace {

// Matched against the fishType of the data record, which a variant shares with its base kind.
struct Kind {
  E_FishId type;
  FishTemplate fish;
};

constexpr Kind kKinds[] = {
    {E_FishId::Goldie, {BuildGuppy, "fish/Guppy"_rig}},
    {E_FishId::Mom, {BuildMom, "fish/Mom"_rig}},
    {E_FishId::Piranha, {BuildCarnivore, "fish/Carnivore"_rig}},
    {E_FishId::Terrijaw, {BuildUltravore, "fish/Ultravore"_rig}},
    {E_FishId::Urchin, {BuildUrchin, "fish/Urchin"_rig}},
    {E_FishId::UrchinRed, {BuildUrchin, "fish/UrchinRed"_rig}},
    {E_FishId::Starfish, {BuildStarfish, "fish/Starfish"_rig}},
    {E_FishId::Clam, {BuildClam, "fish/Clam"_rig, "idle"}},
    {E_FishId::Booling, {BuildBottle, "fish/Bottle"_rig, "idle"}},
    {E_FishId::Jelly, {.build = BuildJelly, .buildDisplay = BuildJellyDisplay}},
};

// The other variants wear their base kind's rig.
struct Costume {
  E_FishId id;
  RigName rig;
};

constexpr Costume kCostumes[] = {
    {E_FishId::Guppy_Flappy, "fish/Guppy_Flappy"_rig},
    {E_FishId::Guppy_Mario, "fish/Guppy_Plumber"_rig},
    {E_FishId::Guppy_Playboy, "fish/Guppy_Dandy"_rig},
    {E_FishId::Guppy_Spiderman, "fish/Guppy_Spider"_rig},
    {E_FishId::Guppy_Sunflower, "fish/Guppy_Sunflower"_rig},
    {E_FishId::Guppy_Witch, "fish/Guppy_Witch"_rig},
    {E_FishId::Carnivore_Garfield, "fish/Carnivore_Meow"_rig},
    {E_FishId::Carnivore_Ladybug, "fish/Carnivore_Ladybug"_rig},
    {E_FishId::Carnivore_Pirate, "fish/Carnivore_Pirate"_rig},
    {E_FishId::Carnivore_Superman, "fish/Carnivore_Super"_rig},
    {E_FishId::Ultravore_Bee, "fish/Ultravore_Wasp"_rig},
    {E_FishId::Ultravore_Flinstone, "fish/Ultravore_Ancient"_rig},
    {E_FishId::Ultravore_Landlord, "fish/Ultravore_Landlord"_rig},
    {E_FishId::Ultravore_Venom, "fish/Ultravore_Venom"_rig},
};

}  // namespace

FishTemplate TemplateOfFish(E_FishId id) {
  FishTemplate found;
  const auto* data = CS::DATA_FISH.Find(id);
  // An id without data gets the default template, with no row applied.
  if (!data) return found;
  for (const auto& [type, fish] : kKinds) {
    if (type == (*data)->fishType) found = fish;
  }
  // This has to follow the kinds, because assigning a whole template would overwrite the rig. For
  // Guppy_Witch only the rig changes here, to fish/Guppy_Witch.
  for (const auto& [wearer, rig] : kCostumes) {
    if (wearer == id) found.rig = rig;
  }
  return found;
}

}  // namespace mirt
