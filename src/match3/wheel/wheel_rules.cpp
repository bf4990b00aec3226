/*
 * Translates wheel angles into slots and keeps the tally of spins in the save, as a count and the
 * time of the last spin. SpinsToday is the one reader of both, and the limit, the price and
 * StoreSpin build on it.
 */
#include "match3/wheel/wheel_rules.h"

#include "core/daily/dates.h"
#include "core/persistence/save.h"
#include "engine/base/math.h"
#include "match3/economy/boosts.h"
#include "match3/economy/init_script.h"

namespace mirt::match3 {
namespace {

constexpr char kSpinCountKey[] = "Spinned";
constexpr char kLastSpinKey[] = "Spin";
constexpr int kSpinPrices[] = {0, 40, 60, 80};
constexpr int kSpinsADay = std::size(kSpinPrices);
constexpr float kPegClearance = 6;  // Degrees.

int SpinsToday() {
  const auto last = UtilsMirt::TryParseDateTime(UtilsMirt::LoadString(kLastSpinKey, ""));
  // The window runs from the last spin, not from midnight. A missing or unreadable date counts as
  // no spins.
  if (!last || CalendarNow() - *last >= kSecondsPerDay) return 0;
  return Clamp(UtilsMirt::LoadInt(kSpinCountKey, 0), 0, kSpinsADay);
}

}  // namespace

int SlotAt(float degrees) {
  constexpr int kSlots = kWheelSlots.size();
  // A clockwise turn brings up earlier slots: 90 degrees is 2 steps, so slot 6. The outer
  // remainder turns the 8 of an unturned wheel into 0.
  return (kSlots - RoundToInt(degrees / kSlotDegrees) % kSlots) % kSlots;
}

float RestingAngle(float degrees) {
  // 22.5 - 6 = 16.5 degrees either side of a slot's middle, so a stop at 20 is pushed back to
  // 16.5.
  constexpr float kReach = kSlotDegrees / 2 - kPegClearance;
  const float middle = static_cast<float>(RoundToInt(degrees / kSlotDegrees)) * kSlotDegrees;
  return Clamp(degrees, middle - kReach, middle + kReach);
}

bool HasSpinsLeft() { return SpinsToday() < kSpinsADay; }

int NextSpinPrice() { return kSpinPrices[std::min(SpinsToday(), kSpinsADay - 1)]; }

void StoreSpin(const RewardWheel& prize) {
  // The count goes first, since SpinsToday still needs the old date: with the new one saved, an
  // expired count would carry on.
  UtilsMirt::SaveInt(kSpinCountKey, SpinsToday() + 1);
  UtilsMirt::SaveString(kLastSpinKey, UtilsMirt::FormatDateTime(CalendarNow()));
  if (prize.type == BoostType::None) {
    InitScript::Instance->AddGems(prize.count);
  } else {
    BuyBoost(prize.type, prize.count);
  }
}

}  // namespace mirt::match3
