/*
 * Moves money in and out of the profile's diamonds and the run's coins, and refreshes the matching
 * bar with each change. Paying goes through the same helpers as earning, with a negative amount.
 */
#include "tank/rules/purse.h"

#include "core/state/cs_prices.h"
#include "tank/level/manager_game.h"
#include "tank/rules/displays.h"
#include "tank/rules/mode.h"
#include "tank/rules/money.h"
#include "tank/rules/run.h"

namespace mirt::UtilsMirt {
namespace {

void AddDiamonds(int amount) {
  AddMoneyYellow(amount, true);
  UpdateBarMoneyYellowUI(true);
}

void AddCoins(int amount) {
  CurrentRun().moneyGreen += amount;
  UpdateBarMoneyGreenUI();
}

}  // namespace

bool IsEnoughMoney(int price, bool isDiamonds) {
  return (isDiamonds ? GB.moneyYellow : CurrentRun().moneyGreen) >= price;
}

bool Buy(int price, bool isDiamonds) {
  // The currency is settled before the check, because IsEnoughMoney takes the flag as given and
  // doesn't look at the mode.
  isDiamonds = tank::PaysInDiamonds(GB.modeGame, isDiamonds);
  if (!IsEnoughMoney(price, isDiamonds)) return false;
  isDiamonds ? AddDiamonds(-price) : AddCoins(-price);
  return true;
}

void CollectMoney(E_MoneyId moneyId) {
  // A Zen tank has its own values and returns here, before the notices about buying slots.
  if (isVirtualTank()) return AddDiamonds(CS::MONEY_VALUE_TANK.At(moneyId));
  AddCoins(CS::MONEY_VALUE.At(moneyId));
  ManagerGame& game = *ManagerGame::instance;
  game.NotifyBuyingSlot2();
  game.NotifyBuyingSlot3();
  game.NotifyBuyingSlot7();
}

}  // namespace mirt::UtilsMirt
