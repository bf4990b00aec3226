#pragma once

#include <array>

#include "core/state/ordered_map.h"
#include "core/state/progress_records.h"

namespace mirt::CS {

// The next upgrade, by the present quality (`One` is 1) or quantity. Past the end it is sold out.
inline constexpr std::array PRICE_FOOD_QUALITY{0, 200, 300, 400};
inline constexpr std::array PRICE_FOOD_QUANTITY{0, 200, 300, 400, 500, 600, 700, 800, 900};

// By gun, from 0.
inline constexpr std::array STRENGTH_SHOOT_GUN{8, 10, 12, 14, 16, 18, 20};
inline constexpr std::array<float, 7> SPEED_SHOOT_GUN{10, 8, 8, 8, 7, 5, 9};
inline constexpr std::array TIMER_SHOOT_GUN{0.3f, 0.3f, 0.35f, 0.4f, 0.4f, 0.5f, 0.6f};

// By the pets already bought in the rush scene; the last price holds from then on.
inline constexpr std::array PRICE_PET__MODE_RUSH{100,  200,   400,   800,   1600, 3200,
                                                 6400, 12800, 25600, 51200, 99999};
// By the pet's present stars.
inline constexpr std::array DNA_AMOUNT_TO_UPGRADE{30, 60, 100, 150, 200};

inline constexpr M_RewardMoney rewardMoney_GiftForStars1{.quantity = 100};
inline constexpr M_RewardMoney rewardMoney_GiftForStars2{.quantity = 300};
inline constexpr M_RewardMoney rewardMoney_GiftForStars3{.quantity = 500};

// What a coin or gem is worth: coins in a level or a rush scene, diamonds in a Zen tank.
extern const OrderedMap<E_MoneyId, int> MONEY_VALUE;
extern const OrderedMap<E_MoneyId, int> MONEY_VALUE_TANK;

}  // namespace mirt::CS
