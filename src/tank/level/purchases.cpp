/*
 * Carries out what the toolbar's buttons sell: fish, better or more food, guns, chest parts and
 * pets. PayOrComplain takes the payment and also serves the gun purchase in CheckToBuyGun. Food
 * levels and chest parts are counted in the run's record, bought pets in the toolbar itself. The
 * first purchase from some slots opens further slots through UnlockSlot.
 */
#include <algorithm>
#include <utility>

#include "core/localization/terms.h"
#include "core/state/cs_prices.h"
#include "core/state/table_records.h"
#include "core/ui/toast.h"
#include "core/utils/random.h"
#include "creatures/pets/pet_spawning.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/buttons_buy_gun.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "tank/entities/spawning.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/level/toolbar.h"
#include "tank/rules/purse.h"

namespace mirt {
namespace {

using UtilsMirt::IsAdventure;

constexpr float kToastSeconds = 5;
constexpr int kChestParts = 3;
constexpr Vec2 kNewFishPosition{2, 1};
constexpr float kJellySpread = 2.5f;
constexpr float kJellyHeight = 7;

void AddBoughtFish(E_FishId fish) {
  // A jelly enters at a random x within 2.5 of the middle and at height 7; other fish share one
  // fixed place.
  const Vec2 position = fish == E_FishId::Jelly
                            ? Vec2{RandomFloat(-kJellySpread, kJellySpread), kJellyHeight}
                            : kNewFishPosition;
  UtilsMirt::AddNewFish(fish, {.position = position, .isJumpIn = true});
}

}  // namespace

bool PayOrComplain(int price, bool isDiamond) {
  if (UtilsMirt::Buy(price, isDiamond)) return true;
  UtilsMirt::ShowToastGameplay(ScriptLocalization::aNot_enough_coins_(), kToastSeconds);
  return false;
}

bool HasFoodQualityLeft(const M_GameSaved& run) {
  // The table's length caps the quality: with three prices, index 1 still has a step left (2 < 3)
  // and index 2 has none.
  return kAllFood.IndexOf(run.foodQuality) + 1 < std::ssize(CS::PRICE_FOOD_QUALITY);
}

bool HasFoodQuantityLeft(const M_GameSaved& run) {
  return run.foodQuantity < std::ssize(CS::PRICE_FOOD_QUANTITY);
}

void Toolbar::BuyFish(E_ButtonToolBarId id, E_FishId fish) {
  if (!PayOrComplain(Slot(id).price)) return;
  if (IsFirstLevel()) level_.hud->guideGun->HideGuideChest(ToInt(kSlotFirstFish));
  AddBoughtFish(fish);

  if (id == kSlotFirstFish) return;
  // std::exchange gives back the old flag, so further slots open only at the first purchase. The
  // flag lives in the run's record and not in the toolbar.
  if (std::exchange(id == kSlotSecondFish ? Run().isBoughtSlot2 : Run().isBoughtSlot3, true))
    return;
  for (const E_ButtonToolBarId opened : IsAdventure()
                                            ? SlotsOpenedInLevel(fish, GB.levelId)
                                            : SlotsOpenedInRush(fish, GB.idSceneRushCurrent)) {
    level_.UnlockSlot(opened);
  }
}

void Toolbar::BuyFoodQuality() {
  if (IsAdventure() && !std::exchange(Run().isBoughtSlot4, true)) {
    for (const E_ButtonToolBarId opened : SlotsOpenedByFood(GB.levelId)) level_.UnlockSlot(opened);
  }
  if (!PayOrComplain(Slot(kSlotFoodQuality).price)) return;
  Run().foodQuality = Offset(Run().foodQuality, 1);
  Refresh(kSlotFoodQuality);
}

void Toolbar::BuyFoodQuantity() {
  if (!PayOrComplain(Slot(kSlotFoodQuantity).price)) return;
  ++Run().foodQuantity;
  Refresh(kSlotFoodQuantity);
}

void Toolbar::PressGun() {
  const int price = level_.levelData->priceGun;
  if (level_.gunId == E_GunId::Gun1) {
    level_.CheckToBuyGun(false, price);
  } else {
    level_.hud->buttonsBuyGun->Show(price);
  }
}

void Toolbar::BuyChestPart() {
  if (!PayOrComplain(level_.levelData->goalMoney)) return;
  // orderKey counts the parts bought before this one, so with orderKey 2 this is the third part
  // and wins the level.
  if (Run().orderKey + 1 == kChestParts) return level_.WinAdventure();
  ++Run().orderKey;
  Refresh(kSlotChest);
}

void Toolbar::BuyPetEgg() {
  // Tested before payment, so that nothing is charged once the list of pets is used up.
  if (countPetBoughtRush_ >= std::ssize(listPetsRemainingRush_)) return;
  if (!PayOrComplain(GetPricePetRush())) return;
  UtilsMirt::AddNewPet(listPetsRemainingRush_[countPetBoughtRush_++], {.isJumpIn = true});
  Refresh(kSlotChest);
}

int Toolbar::GetPricePetRush() const {
  constexpr int kLastPrice = CS::PRICE_PET__MODE_RUSH.size() - 1;
  // Pets beyond the end of the table cost its last price: with three entries, the fifth pet has
  // min(4, 2) and pays entry 2.
  return CS::PRICE_PET__MODE_RUSH[std::min(countPetBoughtRush_, kLastPrice)];
}

}  // namespace mirt
