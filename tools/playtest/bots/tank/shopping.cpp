#include "playtest/bots/tank/shopping.h"

#include <algorithm>

#include "core/fx/timer_count_down.h"
#include "core/state/table_records.h"
#include "playtest/bots/tank/census.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/hud.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/rules/mode.h"

namespace mirt::playtest {
namespace {

using enum E_FishId;
using Slot = E_ButtonToolBarId;

constexpr int kChestParts = 3;
constexpr int kPelletMoney = 15;
// Before a wave it puts coins by, to replace what the bosses will eat.
constexpr float kSecondsToBrace = 12;
constexpr int kWarChest = 450;
constexpr int kDear = 1000;
// One finger cannot feed and follow more.
constexpr int kMostGoldies = 24;
constexpr int kMostMoms = 11;
constexpr int kFewestFish = 3;
constexpr int kFewestFishInFight = 8;
constexpr int kMostTerrijaws = 6;

// Something that the bot would like more of. It buys while the run has `payback` seconds to go.
struct Wish {
  Slot slot;
  bool isUnmet;
  float payback = 0;
};

class Shopper {
 public:
  explicit Shopper(const Census& census) : census_(census) {}

  std::optional<Slot> Urgent() const {
    if (UtilsMirt::IsAdventure() && IsOpen(kSlotChest) && CoinsToGo() <= 0) return kSlotChest;
    if (census_.PelletEaters() < FewestFish() && CanPay(kSlotFirstFish)) return kSlotFirstFish;
    return IfAffordable(PreyWanted());
  }

  std::optional<Slot> Investment() const {
    const auto slot = IfAffordable(InvestmentWanted());
    const bool isWaveNear = run_.quantityBoss > 0 && run_.counterTimerBoss < kSecondsToBrace;
    if (slot && isWaveNear && run_.moneyGreen < Price(*slot) + kWarChest) return std::nullopt;
    return slot;
  }

 private:
  bool IsOpen(Slot slot) const { return level_.Slot(slot).isUnlocked; }
  int Price(Slot slot) const { return level_.Slot(slot).price; }
  // After a dear purchase enough must be left to feed the school, and to start again after a boss.
  bool CanPay(Slot slot) const {
    const int reserve =
        Price(slot) < kDear ? kPelletMoney * (1 + census_.PelletEaters() / 8) : Price(slot) / 4;
    return IsOpen(slot) && run_.moneyGreen >= Price(slot) + reserve;
  }
  std::optional<Slot> IfAffordable(std::optional<Slot> slot) const {
    return slot && CanPay(*slot) ? slot : std::nullopt;
  }
  int Count(E_FishId kind) const { return census_.Count(kind); }
  int CoinsToGo() const { return row_.goalMoney * (kChestParts - run_.orderKey) - run_.moneyGreen; }
  bool Sells(E_FishId kind) const {
    return std::ranges::any_of(std::array{row_.slot1, row_.slot2, row_.slot3},
                               [kind](const auto& slot) { return slot && slot->fishId == kind; });
  }

  // One bite can take a whole shoal, so in a fight the replacements come one after the other.
  int FewestFish() const {
    return run_.isFightingBoss && !census_.IsAnyArriving() ? kFewestFishInFight : kFewestFish;
  }

  float SecondsToGo() const {
    if (!UtilsMirt::IsAdventure()) return level_.hud->timerCountDown->timeValue;
    return static_cast<float>(CoinsToGo()) / std::max(1.0f, census_.Income());
  }

  std::optional<Slot> PreyWanted() const {
    if (census_.CountPeckish(Terrijaw) > Count(Piranha)) return kSlotSecondFish;
    const int hungry = census_.CountPeckish(Piranha) + census_.CountPeckish(Booling);
    if (Sells(Goldie) && hungry > census_.Count(Goldie, E_FishChildId::Small))
      return kSlotFirstFish;
    return std::nullopt;
  }

  // Whether the first slot should add to a school of so many Goldies, or of their mothers.
  bool IsSchoolBelow(int goldies) const {
    return Sells(Goldie) ? Count(Goldie) < goldies : Count(Mom) < goldies / 3 + 2;
  }

  bool IsFoodWorseThan(E_FoodQuality quality, int eaters) const {
    return run_.foodQuality < quality && census_.PelletEaters() >= eaters;
  }

  // The second and third kinds open the chest, and the last of them must find its food.
  bool NeedsThirdFish() const {
    if (run_.isBoughtSlot3) return false;
    return !Sells(Jelly) || Count(Booling) > 0;
  }

  std::optional<Slot> InvestmentWanted() const {
    const bool hasFryEaters = Sells(Piranha) || Sells(Booling);
    const Wish wishes[] = {
        {kSlotFirstFish, IsSchoolBelow(3)},
        {kSlotFirstFish, IsSchoolBelow(5), 120},
        {kSlotFoodQuality, IsFoodWorseThan(E_FoodQuality::Two, 5)},
        {kSlotFoodQuantity, run_.foodQuantity * 4 < census_.PelletEaters(), 30},
        {kSlotFoodQuality, !row_.slot2 && !run_.isBoughtSlot4},
        {kSlotFirstFish, IsSchoolBelow(10), 60},
        {kSlotFoodQuality, IsFoodWorseThan(E_FoodQuality::Three, 9), 40},
        {kSlotFoodQuality, !hasFryEaters && IsFoodWorseThan(E_FoodQuality::Four, 12), 40},
        {kSlotFirstFish, IsSchoolBelow(kMostGoldies), 60},
        {kSlotSecondFish,
         !run_.isBoughtSlot2 || (Sells(Jelly) && !run_.isBoughtSlot3 && Count(Booling) == 0)},
        {kSlotFirstFish, Sells(Mom) && Count(Mom) < std::min(kMostMoms, 2 * Count(Piranha)), 60},
        {kSlotSecondFish, Sells(Piranha) && Count(Piranha) < 5 && Count(Terrijaw) == 0, 100},
        {kSlotThirdFish, NeedsThirdFish()},
        {kSlotGun, run_.gunId < E_GunId::Gun2, 60},
        {kSlotThirdFish, Sells(Terrijaw) && Count(Terrijaw) < kMostTerrijaws, 100},
        {kSlotGun, run_.gunId < E_GunId::Gun5, 200},
        {kSlotSecondFish, Sells(Booling) && Count(Booling) < Count(Jelly), 40},
        {kSlotChest, !UtilsMirt::IsAdventure() && Price(kSlotChest) * 4 < run_.moneyGreen, 60},
    };
    const float secondsToGo = SecondsToGo();
    for (const Wish& wish : wishes) {
      const bool paysOff = wish.payback == 0 || secondsToGo > wish.payback;
      if (wish.isUnmet && paysOff && IsOpen(wish.slot)) return wish.slot;
    }
    return std::nullopt;
  }

  const Census& census_;
  const ManagerGame& level_ = *ManagerGame::instance;
  const M_GameSaved& run_ = *level_.mGameSaved;
  const M_LevelData& row_ = *level_.levelData;
};

}  // namespace

std::optional<E_ButtonToolBarId> ChooseUrgentPurchase(const Census& census) {
  return UtilsMirt::isVirtualTank() ? std::nullopt : Shopper(census).Urgent();
}

std::optional<E_ButtonToolBarId> ChooseInvestment(const Census& census) {
  return UtilsMirt::isVirtualTank() ? std::nullopt : Shopper(census).Investment();
}

}  // namespace mirt::playtest
