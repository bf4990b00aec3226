/*
 * Changes the diamond balance and feeds the pure money rules with the dates and fish data they
 * need.
 */
#include "tank/rules/money.h"

#include "core/daily/dates.h"
#include "core/persistence/stored_keys.h"
#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {

void AddMoneyYellow(int value, bool isSaved) {
  GB.moneyYellow += value;
  // Without `isSaved` the new balance is in memory only, until something else stores it.
  if (isSaved) SaveField(GB.moneyYellow);
}

int CalculatePriceFishVTTank(const M_FishData& fishData, const M_FishSaved& mFishSaved) {
  const Timestamp bought = ParseDateTime(mFishSaved.dateBuyString, false);
  // Compares calendar days, not hours: a fish bought just before midnight is no longer a same-day
  // purchase just after.
  const bool isSameDay = LocalDayNumber(bought) == LocalDayNumber(CalendarNow());
  return tank::ResalePriceOfZenFish(fishData.price_Tank, isSameDay);
}

bool IsCarnivoreType(E_FishId fishId) {
  return tank::IsCarnivoreKind(CS::DATA_FISH.At(fishId)->fishType);
}

}  // namespace mirt::UtilsMirt
