/*
 * Holds the plain money rules: the currency of a price, the resale value of a Zen fish and which
 * kinds are carnivores.
 */
#include "tank/rules/pure/money.h"

namespace mirt::tank {
namespace {

constexpr int kResalePercentSameDay = 80;
constexpr int kResalePercentLater = 50;

}  // namespace

bool PaysInDiamonds(E_Mode mode, bool isDiamonds) {
  return isDiamonds || mode == E_Mode::VirtualTank;
}

int ResalePriceOfZenFish(int price, bool isBoughtToday) {
  // Multiplying before dividing keeps the fraction until the end, where it is cut off: a price of
  // 99 pays 79 on the same day and 49 later.
  return (isBoughtToday ? kResalePercentSameDay : kResalePercentLater) * price / 100;
}

bool IsCarnivoreKind(E_FishId kind) {
  using enum E_FishId;
  return kind == Piranha || kind == Terrijaw || kind == Clam || kind == Booling;
}

}  // namespace mirt::tank
