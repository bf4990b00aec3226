#include "playtest/bots/tank/shopping.h"

#include <algorithm>
#include <array>

#include "playtest/bots/tank/census.h"

namespace mirt::playtest::tank {
namespace {

using enum E_FishId;
using Slot = E_ButtonToolBarId;

constexpr int kChestParts = 3;
// What a pellet costs, as its tip shows, and how many are kept for a school that lost its coins.
constexpr int kPelletMoney = 5;
constexpr int kSparePellets = 6;
// Before a wave it puts coins by, to replace what the bosses will eat.
constexpr float kSecondsToBrace = 12;
constexpr int kWarChest = 450;
// Before the first wave it cannot know what comes, so it puts more by.
constexpr int kFirstWarChest = 900;
constexpr int kRebuilding = 2000;
constexpr float kSavingSeconds = 30;
constexpr int kDear = 1000;
// One finger cannot feed and follow more.
constexpr int kMostGoldies = 24;
constexpr int kMostMoms = 11;
constexpr int kFewestFish = 3;
constexpr int kFewestFishInFight = 8;
constexpr int kMostTerrijaws = 6;
// The food that the slot sells, by the number of its picture.
constexpr int kFoodTwo = 2;
constexpr int kFoodThree = 3;
constexpr int kFoodFour = 4;
constexpr int kSecondGun = 2;
constexpr float kLongRun = 600;
constexpr int kFifthGun = 5;

// Something that the bot would like more of. It buys while the run has `payback` seconds to go.
struct Wish {
  Slot slot;
  bool isUnmet;
  float payback = 0;
};

class Shopper {
 public:
  Shopper(const Memory& memory, const Census& census) : memory_(memory), census_(census) {}

  std::optional<Slot> Urgent() const {
    if (IsAdventure() && IsOpen(Slot::Slot7) && CoinsToGo() <= 0) return Slot::Slot7;
    // Each key bought is kept whatever a wave takes, so it is bought once a school can be rebuilt.
    const bool canSpareKey = Money() >= Price(Slot::Slot7) + kRebuilding;
    if (IsAdventure() && IsOpen(Slot::Slot7) && canSpareKey && !memory_.IsFighting())
      return Slot::Slot7;
    // One bite can take a whole shoal, so in a fight replacements are bought without waiting for
    // those on their way.
    const int eaters = memory_.IsFighting() ? census_.PelletEaters() : PelletEaters();
    if (eaters < FewestFish() && CanPay(Slot::Slot1)) return Slot::Slot1;
    return IfAffordable(PreyWanted());
  }

  std::optional<Slot> Investment() const {
    if (IsSavingForKey()) return std::nullopt;
    return IfAffordable(InvestmentWanted());
  }

 private:
  const SlotSeen& Seen(Slot slot) const { return SlotOf(view_, slot); }
  bool IsOpen(Slot slot) const { return Seen(slot).isOpen; }
  int Price(Slot slot) const { return memory_.PriceOf(slot); }
  int Money() const { return view_.money.value_or(0); }
  bool IsAdventure() const { return !view_.clock; }
  // After a dear purchase enough must be left to feed the school, and to start again after a boss.
  bool CanPay(Slot slot) const {
    const int reserve =
        Price(slot) < kDear ? kPelletMoney * (kSparePellets + PelletEaters()) : Price(slot) / 4;
    return IsOpen(slot) && Money() >= Price(slot) + reserve;
  }
  std::optional<Slot> IfAffordable(std::optional<Slot> slot) const {
    return slot && CanPay(*slot) ? slot : std::nullopt;
  }
  // What swims, and what has been bought and is on its way.
  int Count(E_FishId kind) const { return census_.Count(kind) + memory_.Ordered(kind); }
  int PelletEaters() const { return Count(Goldie) + Count(Mom); }
  int KeysBought() const { return Seen(Slot::Slot7).level; }
  int CoinsToGo() const { return Price(Slot::Slot7) * (kChestParts - KeysBought()) - Money(); }
  bool Sells(E_FishId kind) const {
    return std::ranges::any_of(std::array{Slot::Slot1, Slot::Slot2, Slot::Slot3},
                               [&](Slot slot) { return Seen(slot).fish == kind; });
  }
  // A slot with neither an icon nor a padlock sells nothing in this level.
  bool IsEmpty(Slot slot) const { return !Seen(slot).isOpen && !Seen(slot).hasPadlock; }
  bool HasBought(Slot slot) const { return memory_.TimesBought(slot) > 0; }

  // A key that half a minute of income would pay for is worth more than anything to grow on.
  bool IsSavingForKey() const {
    if (!IsAdventure() || !IsOpen(Slot::Slot7) || memory_.IsFighting()) return false;
    const float soon = static_cast<float>(Money()) + memory_.Income() * kSavingSeconds;
    return soon >= static_cast<float>(Price(Slot::Slot7) + kRebuilding);
  }

  // One bite can take a whole shoal, so in a fight the replacements come one after the other.
  int FewestFish() const {
    return memory_.IsFighting() && !census_.IsAnyArriving() ? kFewestFishInFight : kFewestFish;
  }

  // Until the chest shows its price, the end is out of sight.
  float SecondsToGo() const {
    if (view_.clock) return *view_.clock;
    if (!IsOpen(Slot::Slot7)) return kLongRun;
    return static_cast<float>(CoinsToGo()) / std::max(1.0f, memory_.Income());
  }

  std::optional<Slot> PreyWanted() const {
    if (census_.CountPeckish(Terrijaw) > Count(Piranha)) return Slot::Slot2;
    const int hungry = census_.CountPeckish(Piranha) + census_.CountPeckish(Booling);
    if (Sells(Goldie) && hungry > census_.Count(Goldie, E_FishChildId::Small)) return Slot::Slot1;
    return std::nullopt;
  }

  // Whether the first slot should add to a school of so many Goldies, or of their mothers.
  bool IsSchoolBelow(int goldies) const {
    return Sells(Goldie) ? Count(Goldie) < goldies : Count(Mom) < goldies / 3 + 2;
  }

  bool IsFoodWorseThan(int food, int eaters) const {
    return memory_.FoodQuality() < food && PelletEaters() >= eaters;
  }

  // The second and third kinds open the chest, and the last of them must find its food.
  bool NeedsThirdFish() const {
    if (HasBought(Slot::Slot3)) return false;
    return !Sells(Jelly) || Count(Booling) > 0;
  }

  // Before a wave, and in it, coins are kept to replace what the bosses eat. Until it has seen
  // what a wave of the level takes it keeps more, but still adds to a school that earns.
  bool LeavesWarChest(Slot slot) const {
    if (!memory_.IsWaveNear(kSecondsToBrace) && !memory_.IsFighting()) return true;
    const bool isFirst = !memory_.HasFoughtWave() && slot != Slot::Slot1;
    return Money() >= Price(slot) + (isFirst ? kFirstWarChest : kWarChest);
  }

  std::optional<Slot> InvestmentWanted() const {
    const bool hasFryEaters = Sells(Piranha) || Sells(Booling);
    const int gun = memory_.GunLevel();
    const Wish wishes[] = {
        {Slot::Slot1, IsSchoolBelow(3)},
        {Slot::Slot1, IsSchoolBelow(5), 120},
        {Slot::Slot4, IsFoodWorseThan(kFoodTwo, 5)},
        {Slot::Slot5, memory_.FoodQuantity() * 4 < PelletEaters(), 30},
        {Slot::Slot4, IsEmpty(Slot::Slot2) && !HasBought(Slot::Slot4)},
        {Slot::Slot1, IsSchoolBelow(10), 60},
        {Slot::Slot4, IsFoodWorseThan(kFoodThree, 9), 40},
        {Slot::Slot4, !hasFryEaters && IsFoodWorseThan(kFoodFour, 12), 40},
        {Slot::Slot1, IsSchoolBelow(kMostGoldies), 60},
        {Slot::Slot2, !HasBought(Slot::Slot2) ||
                          (Sells(Jelly) && !HasBought(Slot::Slot3) && Count(Booling) == 0)},
        {Slot::Slot1, Sells(Mom) && Count(Mom) < std::min(kMostMoms, 2 * Count(Piranha)), 60},
        {Slot::Slot2, Sells(Piranha) && Count(Piranha) < 5 && Count(Terrijaw) == 0, 100},
        {Slot::Slot3, NeedsThirdFish()},
        {Slot::Slot6, gun < kSecondGun, 60},
        {Slot::Slot3, Sells(Terrijaw) && Count(Terrijaw) < kMostTerrijaws, 100},
        {Slot::Slot6, gun < kFifthGun, 200},
        {Slot::Slot2, Sells(Booling) && Count(Booling) < Count(Jelly), 40},
        {Slot::Slot7, !IsAdventure() && Price(Slot::Slot7) * 4 < Money(), 60},
    };
    const float secondsToGo = SecondsToGo();
    for (const Wish& wish : wishes) {
      const bool paysOff = wish.payback == 0 || secondsToGo > wish.payback;
      if (wish.isUnmet && paysOff && IsOpen(wish.slot) && LeavesWarChest(wish.slot))
        return wish.slot;
    }
    return std::nullopt;
  }

  const Memory& memory_;
  const Census& census_;
  const TankView& view_ = memory_.Now();
};

}  // namespace

std::optional<E_ButtonToolBarId> ChooseUrgentPurchase(const Memory& memory, const Census& census) {
  return memory.Now().diamonds ? std::nullopt : Shopper(memory, census).Urgent();
}

std::optional<E_ButtonToolBarId> ChooseInvestment(const Memory& memory, const Census& census) {
  return memory.Now().diamonds ? std::nullopt : Shopper(memory, census).Investment();
}

}  // namespace mirt::playtest::tank
