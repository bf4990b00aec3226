#pragma once

#include <array>

#include "match3/play/boost_type.h"

namespace mirt::match3 {

struct RewardWheel {
  BoostType type;  // `None` is gems.
  int count;
};

// Clockwise from the top of the wheel at rest.
inline constexpr std::array<RewardWheel, 8> kWheelSlots{{
    {BoostType::MulticolorCandy, 1},
    {BoostType::ExtraMoves, 1},
    {BoostType::Bomb, 2},
    {BoostType::Packages, 1},
    {BoostType::None, 10},
    {BoostType::FreeMove, 1},
    {BoostType::Stripes, 2},
    {BoostType::ExplodeArea, 1},
}};
inline constexpr float kSlotDegrees = 360.0f / kWheelSlots.size();

// The slot under the pointer once the wheel has turned that far clockwise.
int SlotAt(float degrees);
// Where a wheel that would stop there comes to rest: the pointer pushes it off a peg.
float RestingAngle(float degrees);

// A day's spins cost more and more, and run out. They come back 24 hours after the last one.
bool HasSpinsLeft();
// 0 for the first.
int NextSpinPrice();
// Counts the spin and hands over its prize.
void StoreSpin(const RewardWheel& prize);

}  // namespace mirt::match3
