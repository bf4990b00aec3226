/*
 * Holds the table of boosts on sale and changes the player's stock of them. The stock lives in the
 * save under the name of its type and is read anew by each CountOf, so there is no second copy to
 * keep in step. Buying and spending both go through ChangeCount, which stores the result and then
 * emits OnBoostsChanged.
 */
#include "match3/economy/boosts.h"

#include <algorithm>

#include "core/audio/sound.h"
#include "core/persistence/save.h"

namespace mirt::match3 {
namespace {

// In the order of `BoostType`.
constexpr BoostProduct kProducts[] = {
    {BoostType::ExtraMoves,
     "match3ui/BoostExtraMoves"_sprite,
     {"match3_boost_moves"},
     {"match3_boost_moves_info"},
     240},
    {BoostType::Packages,
     "match3ui/BoostPackages"_sprite,
     {"match3_boost_packages"},
     {"match3_boost_packages_info"},
     180},
    {BoostType::Stripes,
     "match3ui/BoostStripes"_sprite,
     {"match3_boost_stripes"},
     {"match3_boost_stripes_info"},
     150},
    {BoostType::ExtraTime,
     "match3ui/BoostExtraTime"_sprite,
     {"match3_boost_time"},
     {"match3_boost_time_info"},
     240},
    {BoostType::Bomb,
     "match3ui/BoostBomb"_sprite,
     {"match3_boost_mallet"},
     {"match3_boost_mallet_info"},
     150},
    {BoostType::MulticolorCandy,
     "match3ui/BoostMulticolorCandy"_sprite,
     {"match3_boost_rainbow"},
     {"match3_boost_rainbow_info"},
     240},
    {BoostType::FreeMove,
     "match3ui/BoostFreeMove"_sprite,
     {"match3_boost_swap"},
     {"match3_boost_swap_info"},
     180},
    {BoostType::ExplodeArea,
     "match3ui/BoostExplodeArea"_sprite,
     {"match3_boost_keg"},
     {"match3_boost_keg_info"},
     270},
    {BoostType::Marmalade,
     "match3ui/BoostMarmalade"_sprite,
     {"match3_boost_fish"},
     {"match3_boost_fish_info"},
     180},
};

void ChangeCount(BoostType type, int change) {
  // Stored before the signal, so that a listener calling CountOf gets the new number. Spending
  // from an empty stock stores 0, not -1, and still emits.
  UtilsMirt::SaveInt(NameOf(type), std::max(CountOf(type) + change, 0));
  OnBoostsChanged.Emit();
}

}  // namespace

// The enum's value is the index, so a new type needs its row at the matching place in kProducts.
const BoostProduct& ProductOf(BoostType type) { return kProducts[static_cast<int>(type)]; }

int CountOf(BoostType type) { return std::max(UtilsMirt::LoadInt(NameOf(type), 0), 0); }

// Takes no payment; that is up to the caller.
void BuyBoost(BoostType type, int count) { ChangeCount(type, count); }

void SpendBoost(BoostType type) {
  ChangeCount(type, -1);
  if (type == BoostType::ExtraMoves) PlaySound(acSound_Match3_SparkleNotify);
  if (type == BoostType::FreeMove) PlaySound(acSound_Match3_Swiss);
}

}  // namespace mirt::match3
