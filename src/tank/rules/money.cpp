#include "tank/rules/money.h"

#include "core/daily/dates.h"
#include "core/persistence/stored_keys.h"
#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {
namespace {

constexpr int kResalePercentSameDay = 80;
constexpr int kResalePercentLater = 50;

}  // namespace

void AddMoneyYellow(int value, bool isSaved) {
  GB.moneyYellow += value;
  if (isSaved) SaveField(GB.moneyYellow);
}

int CalculatePriceFishVTTank(const M_FishData& fishData, const M_FishSaved& mFishSaved) {
  const Timestamp bought = ParseDateTime(mFishSaved.dateBuyString, false);
  const bool isSameDay = LocalDayNumber(bought) == LocalDayNumber(CalendarNow());
  return (isSameDay ? kResalePercentSameDay : kResalePercentLater) * fishData.price_Tank / 100;
}

bool IsCarnivoreType(E_FishId fishId) {
  using enum E_FishId;
  const E_FishId kind = CS::DATA_FISH.At(fishId)->fishType;
  return kind == Piranha || kind == Terrijaw || kind == Clam || kind == Booling;
}

}  // namespace mirt::UtilsMirt
