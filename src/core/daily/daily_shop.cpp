/*
 * Fills the fish shop, where each slot draws from a pool of its own through RulesRandom. On a new
 * day CheckShopDaily resets the counters and the bought flags in GB, draws the offers in place and
 * then saves the changed fields.
 */
#include "core/daily/daily_shop.h"

#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "engine/base/random.h"

namespace mirt::UtilsMirt {
namespace {

using enum E_FishId;

// Guppy_Color4 is twice as likely as the others, and Guppy_Color3 is not offered.
constexpr E_FishId kRareGoldies[] = {Guppy_Frozen, Guppy_Colorful, Guppy_Color1, Guppy_Color2,
                                     Guppy_Color4, Guppy_Color4,   Guppy_Color5};
constexpr E_FishId kShimmering[] = {
    Guppy_Hologram,    Guppy_Rainbow,     Carnivore_Hologram, Carnivore_Rainbow, Ultravore_Hologram,
    Ultravore_Rainbow, Starfish_Hologram, Starfish_Rainbow,   Bottle_Hologram,   Bottle_Rainbow,
    Clam_Hologram,     Clam_Rainbow,      Jelly_Hologram,     Jelly_Rainbow};
constexpr E_FishId kCommonKinds[] = {Piranha, Terrijaw, Starfish, Booling, Clam, Jelly};
constexpr E_FishId kRareKinds[] = {Carnivore_Frozen,   Carnivore_Colorful, Ultravore_Frozen,
                                   Ultravore_Colorful, Starfish_Frozen,    Starfish_Colorful,
                                   Bottle_Frozen,      Bottle_Colorful,    Clam_Frozen,
                                   Clam_Colorful,      Jelly_Frozen,       Jelly_Colorful};
// A range of ids and not a list, so what slot 5 can offer depends on the order of E_FishId.
constexpr IdRange<E_FishId> kCostumed{Guppy_Flappy, Ultravore_Landlord};

}  // namespace

E_FishId GetRandomFishShop(int indexSlot) {
  Random& random = RulesRandom();
  switch (indexSlot) {
    case 0:
      return Goldie;
    case 1:
      return random.Pick(kRareGoldies);
    case 2:
      return random.Pick(kShimmering);
    case 3:
      return random.Pick(kCommonKinds);
    case 4:
      return random.Pick(kRareKinds);
    case 5:
      return kCostumed[random.Index(kCostumed.size())];
    default:
      return E_FishId{-1};
  }
}

void PrepareFishShop(std::vector<E_FishId>& offers) {
  // The list keeps its size, and slots past 5 get -1: of 8 entries, 7 and 6 become -1 and the rest
  // get fish. The slots are drawn from last to first, so turning the loop round would give other
  // fish for the same state of the random source.
  for (int slot = static_cast<int>(offers.size()) - 1; slot >= 0; --slot) {
    offers[slot] = GetRandomFishShop(slot);
  }
}

void CheckShopDaily(int daysPassed) {
  // Both 0, the same day, and -1, a clock set back or an unreadable date, keep the present offers
  // and counts.
  if (daysPassed <= 0) return;
  GB.shopMoney_ButtonAds_TimesSeen = 0;
  GB.shopMoney_ButtonAdsMatch3_TimesSeen = 0;
  // Clears the flags but keeps their number, so they still match the cells of the shop.
  GB.shopFish_IsBought.assign(GB.shopFish_IsBought.size(), false);
  PrepareFishShop(GB.ARRAY_FISH_SHOP);
  SaveField(GB.shopMoney_ButtonAds_TimesSeen);
  SaveField(GB.shopMoney_ButtonAdsMatch3_TimesSeen);
  SaveField(GB.shopFish_IsBought);
  SaveField(GB.ARRAY_FISH_SHOP);
}

}  // namespace mirt::UtilsMirt
