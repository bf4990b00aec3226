/*
 * Defines the two coin and gem value tables, which have external linkage despite being const
 * because the header declares them extern.
 */
#include "core/state/cs_prices.h"

namespace mirt::CS {

const OrderedMap<E_MoneyId, int> MONEY_VALUE = {
    {E_MoneyId::Coin1, 15},  {E_MoneyId::Coin2, 35}, {E_MoneyId::Gem1, 40},  {E_MoneyId::Gem2, 100},
    {E_MoneyId::Gem3, 150},  {E_MoneyId::Gem4, 200}, {E_MoneyId::Gem5, 300}, {E_MoneyId::Gem6, 600},
    {E_MoneyId::Gem7, 2000}, {E_MoneyId::Gem8, 0},
};

// Covers the same ten ids as MONEY_VALUE on another scale: Gem8 is 0 there but 30 here.
const OrderedMap<E_MoneyId, int> MONEY_VALUE_TANK = {
    {E_MoneyId::Coin1, 1}, {E_MoneyId::Coin2, 2}, {E_MoneyId::Gem1, 3}, {E_MoneyId::Gem2, 4},
    {E_MoneyId::Gem3, 5},  {E_MoneyId::Gem4, 6},  {E_MoneyId::Gem5, 7}, {E_MoneyId::Gem6, 8},
    {E_MoneyId::Gem7, 20}, {E_MoneyId::Gem8, 30},
};

}  // namespace mirt::CS
