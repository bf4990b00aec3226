/*
 * Takes a bitten pellet or coin out of the tank; a coin is marked collected first, so it counts
 * once.
 */
#include "creatures/fish/held.h"

namespace mirt {

bool Swallow(Food* pellet) {
  if (!pellet || !pellet->IsEdible()) return false;
  pellet->DestroyManually();
  return true;
}

bool Swallow(Money* coin) {
  if (!coin || std::exchange(coin->mMoneySaved->isCollected, true)) return false;
  coin->DestroyManually();
  return true;
}

}  // namespace mirt
