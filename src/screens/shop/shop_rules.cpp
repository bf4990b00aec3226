/*
 * Holds the rules behind the cards: how scarce a slot is, what an extra costs and which level it
 * needs, whether it is sold out, and what buying it changes. Extras come in two sorts, those
 * counted by a number in GB and those with just a bought flag. CountOfExtra tells them apart by
 * returning a null `owned` for the second sort, and the sold test and GrantExtra both build on
 * that.
 */
#include "screens/shop/shop_rules.h"

#include <algorithm>

#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/state/table_records.h"

namespace mirt {
namespace {

using enum E_MiscId;

constexpr Scarcity kScarcities[] = {
    {CS::FISH_SCARCITY_NORMAL, ScriptLocalization::Popular, 0, E_MissionId::BuyAFishForVirtualTank},
    {CS::FISH_SCARCITY_RARE, ScriptLocalization::RARE, 40, E_MissionId::BuyARareFishForVirtualTank},
    {CS::FISH_SCARCITY_RAREST, ScriptLocalization::RAREST, 60,
     E_MissionId::BuyARarestFishForVirtualTank},
};

constexpr int kFirstPetSlots = 3;
constexpr int kPetSlotSurcharges[] = {0, 30000, 40000, 50000};
constexpr int kFirstFishSlots = 10;
constexpr int kFishSlotFirstLevel = 15;
constexpr int kFishSlotLevelStep = 10;
constexpr int kLevelForMonsters = 80;
constexpr int kLevelForNoHunger = 90;
constexpr int kLevelForNoCoins = 100;

}  // namespace

// The scarcities repeat along the slots: slot 4 gives 4 % 3 = 1, a rare fish. The slot must not be
// negative.
const Scarcity& ScarcityOfSlot(int slot) { return kScarcities[slot % std::size(kScarcities)]; }

ExtraTerms TermsOfExtra(const M_ShopItem& item, int owned) {
  const int base = RoundToInt(item.price);
  switch (item.valueMiscId) {
    case AddSlotPet: {
      const int last = std::ssize(kPetSlotSurcharges) - 1;
      // With 3 slots owned the surcharge is 0, with 5 it is 40000. The clamp keeps the index
      // inside the table, so from 6 on it stays at 50000.
      return {.price = base + kPetSlotSurcharges[std::clamp(owned - kFirstPetSlots, 0, last)]};
    }
    case AddSlotFish: {
      const int bought = std::max(owned - kFirstFishSlots, 0);
      // Price and level both rise with each slot bought: at 12 owned, 2 were bought, so the next
      // costs three times the base and needs level 15 + 10 * 2 = 35.
      return {base * (bought + 1), kFishSlotFirstLevel + kFishSlotLevelStep * bought};
    }
    case AddTank:
      return {base, owned < 2 ? CS::LEVEL_CONDITION_VTTANK_2 : CS::LEVEL_CONDITION_VTTANK_3};
    case AlienAttractor:
      return {base, kLevelForMonsters};
    case FishNotExpressHungry:
      return {base, kLevelForNoHunger};
    case FishNotDropMoney:
      return {base, kLevelForNoCoins};
  }
  return {.price = base};
}

ExtraCount CountOfExtra(E_MiscId extra) {
  switch (extra) {
    case AddSlotPet:
      // Points at the live field in GB, so callers see the current count and GrantExtra can raise
      // it.
      return {&GB.QUANTITY_SLOT_PET, CS::QUANTITY_SLOT_PET_MAX};
    case AddSlotFish:
      return {&GB.QUANTITY_SLOT_FISH_VT_TANK, CS::QUANTITY_SLOT_FISH_VT_TANK_MAX};
    case AddTank:
      return {&GB.QUANTITY_VT_TANK, CS::QUANTITY_VT_TANK_MAX};
    default:
      return {};
  }
}

bool IsExtraSold(E_MiscId extra) {
  const auto [owned, most] = CountOfExtra(extra);
  // For a counted extra the limit decides, not the flag.
  return owned ? *owned >= most : GB.shopMisc_IsBought[ToInt(extra)];
}

void GrantExtra(E_MiscId extra) {
  const auto [owned, most] = CountOfExtra(extra);
  if (owned) {
    ++*owned;
    SaveField(*owned);
  }
  // A counted extra gets its flag only with the last one: at a limit of 5, going from 4 to 5 sets
  // it.
  if (!owned || *owned >= most) {
    GB.shopMisc_IsBought[ToInt(extra)] = true;
    SaveField(GB.shopMisc_IsBought);
  }
  GB.triggerSync = true;
}

std::string_view NameOf(E_MiscId extra) {
  // In the order of E_MiscId, whose value is the index. The names go into analytics and the names
  // of the cards, so they are not translated.
  constexpr std::string_view kNames[] = {
      "AddSlotPet",     "AddSlotFish",          "AddTank",
      "AlienAttractor", "FishNotExpressHungry", "FishNotDropMoney"};
  return kNames[ToInt(extra)];
}

}  // namespace mirt
