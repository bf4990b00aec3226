/*
 * Sells the day's fish, one card for each slot. Tick replaces the offers in GB once their day is
 * over and refreshes the cards. A purchase goes through all its checks before it takes diamonds,
 * then reserves the fish, records the sale and marks the card as sold. Only after that is the tank
 * settled, by question if there are several, and AddFishToVTTank delivers the fish there.
 */
#include <fmt/core.h>

#include "core/daily/daily_shop.h"
#include "core/daily/dates.h"
#include "core/daily/missions.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/services/analytics.h"
#include "core/services/leaderboards.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "core/ui/dialogs.h"
#include "core/utils/format.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "screens/shop/cell_shop.h"
#include "screens/shop/popup_choose_tank.h"
#include "screens/shop/shop.h"
#include "screens/shop/shop_rules.h"
#include "tank/rules/money.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr float kDeliveredDelay = 0.5f;

int PriceOf(E_FishId fishId) { return CS::DATA_FISH.At(fishId)->price_Tank; }

// Without leading zeros: "5:3:9".
std::string TimeToNewOffers() {
  return UtilsMirt::FormatHoursMinutesSeconds(GB.dateNext - CalendarNow());
}

std::string FishInfo(E_FishId fishId, int slot) {
  // The fish on offer has a record of its own, and the habit goes by the fishType named in it.
  const E_FishId kind = CS::DATA_FISH.At(fishId)->fishType;
  Term habit;
  if (kind == E_FishId::Goldie) habit = Terms::aIt_takes_days;
  if (UtilsMirt::IsCarnivoreType(kind)) habit = Terms::aIt_was_trained;
  return fmt::format("{}: {}. \n{}: {}.\n{}", Terms::Fish_type(), NameOf(kind), Terms::Scarcity(),
                     ScarcityOfSlot(slot).name(), habit());
}

void RecordSale(E_FishId fishId, int slot) {
  // The mission depends on the scarcity of the slot, so a fish from a rare slot completes the one
  // for rare fish.
  UtilsMirt::SetStatusMission(ScarcityOfSlot(slot).mission, CS::MISSION_STATUS_CLAIM);
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUY_SHOP_FISH,
                      fmt::format("Slot {}: {}", slot, NameOf(fishId)));
  GB.shopFish_IsBought[slot] = true;
  SaveField(GB.shopFish_IsBought);
  GB.moneyTotalSpentVTTank += PriceOf(fishId);
  SaveField(GB.moneyTotalSpentVTTank);
  // Submits the running total, not this price: 5000 spent so far and a fish for 300 send 5300.
  UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_VTTANK_RICHEST, GB.moneyTotalSpentVTTank);
}

}  // namespace

void Shop::AddFishCells() {
  for (int slot = 0; slot < CS::QUANTITY_FISH_SHOP; ++slot) {
    // Copied into the price and both actions, so an open card goes on selling the fish that it
    // shows even after Tick has prepared new offers.
    const E_FishId fishId = GB.ARRAY_FISH_SHOP[slot];
    CellShop& cell = Instantiate(BuildCellFish, Page(ShopTab::Fish), slot, fishId);
    cell.Init({*this, [this, fishId, slot] { ActionButton_Fish(fishId, slot); }},
              {*this, [this, fishId, slot] { Say(FishInfo(fishId, slot)); }});
    cell.ShowPrice(PriceOf(fishId), ScarcityOfSlot(slot).playerLevel);
    // ShowFishCell finds the card through this array, so it is stored first. The price is already
    // written by then, so that a sold slot can replace it with the sold text.
    arrayCellShop_[slot] = cell;
    ShowFishCell(slot);
  }
}

// At midnight the cells keep their offers. The main menu makes the new day's lasting.
void Shop::Tick() {
  // Relies on SetNextDate moving GB.dateNext past now; otherwise new offers would be prepared at
  // every tick.
  if (const Timestamp now = CalendarNow(); now >= GB.dateNext) {
    UtilsMirt::SetNextDate(now);
    UtilsMirt::PrepareFishShop(GB.ARRAY_FISH_SHOP);
  }
  for (int slot = 0; slot < CS::QUANTITY_FISH_SHOP; ++slot) {
    // Empty while OnStart makes its first call, before the cards exist.
    if (arrayCellShop_[slot]) ShowFishCell(slot);
  }
}

void Shop::ShowFishCell(int slot) {
  CellShop& cell = *arrayCellShop_[slot];
  const bool isBought = GB.shopFish_IsBought[slot];
  if (isBought) cell.ShowSold();
  // Fish of normal scarcity have no countdown. On a sold card the text says when to come back
  // instead of counting down.
  if (cell.textCountdown)
    cell.textCountdown->SetText(isBought ? Terms::Available_on_tomorrow() : TimeToNewOffers());
}

void Shop::ActionButton_Fish(E_FishId fishId, int slot) {
  if (!GB.mode_VTTank_IsUnlocked) return Notify(Terms::aUnlock_Zen_first());
  // Needed although the card is greyed, since its button still leads here.
  if (GB.shopFish_IsBought[slot] || !RequirePlayerLevel(ScarcityOfSlot(slot).playerLevel)) return;
  const std::optional<int> tank = zen_fish::FirstTankWithRoom();
  if (!tank)
    return UtilsMirt::ShowDialogBox({UtilsMirt::GuideSays({Terms::aAll_fish_slots_are_full()})});
  // The last check, because it is the one that takes the diamonds: nobody pays for a fish that the
  // level or a lack of room would then refuse.
  if (!PayDiamonds(PriceOf(fishId))) return;

  // Stored along with its price, so that quitting at the question below loses nothing.
  const zen_fish::Record fish = zen_fish::Reserve(fishId, *tank);
  RecordSale(fishId, slot);
  ShowFishCell(slot);
  arrayCellShop_[slot]->Celebrate();
  // With a single tank there is nothing to ask, and the check above has already found room in it.
  if (GB.QUANTITY_VT_TANK == 1) return AddFishToVTTank(fish, *tank);
  // The action keeps its own copy of the record, because the answer comes after this method has
  // returned.
  UtilsMirt::ShowChooseVTTank(fish,
                              {*this, [this, fish](int chosen) { AddFishToVTTank(fish, chosen); }});
}

void Shop::AddFishToVTTank(const zen_fish::Record& fish, int tank) {
  zen_fish::Deliver(fish, tank);
  SayLater(Terms::aNew_fish_has_been_added() + NameOfZenTank(tank), kDeliveredDelay);
}

}  // namespace mirt
