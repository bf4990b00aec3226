#pragma once

#include "core/state/ids.h"
#include "engine/assets/asset_name.h"

namespace mirt {

class Fish;

// Whether a hunter should keep after this fish: it is of that size, alive, in the water and free.
bool IsWorthChasing(const Fish* prey, E_FishChildId size);
// Takes the fish out of the tank. False when there is none, or another was quicker.
bool Swallow(Fish* prey);

// A thought bubble's content.
struct Victim {
  Sprite picture;
  float scale = 1;
  bool glows = false;
};

namespace ManagerResource {

inline constexpr Victim victimGoldie{"items/FishGuppy_Static"_sprite, 0.62f};
inline constexpr Victim victimGoldieStar{"items/FishGuppy_Static"_sprite, 0.7f, true};
inline constexpr Victim victimGem1{"items/Gem1"_sprite};
inline constexpr Victim victimGem2{"items/Gem2"_sprite};
inline constexpr Victim victimFood5{"items/Food5"_sprite, 1.2f};
inline constexpr Victim victimFood6{"items/Food6"_sprite, 1.2f};
inline constexpr Victim victimFood7{"items/Food7"_sprite, 1.2f};

}  // namespace ManagerResource

// The first three of a kind in a level show for a while what they eat. `count` counts them.
void ShowPreyHint(Fish& hunter, const Victim& victim, int& count);

}  // namespace mirt
