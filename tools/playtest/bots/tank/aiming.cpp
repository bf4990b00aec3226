/*
 * Turns what the bot remembers of the tank into world points for its finger: where to drop food or
 * bait, where to shoot, and which coins to sweep up. The functions keep no state of their own;
 * they read the latest view from `Memory`, lead moving targets by their measured velocity, and
 * mostly test a point for open water before they offer it. An empty result means that no suitable
 * point was found, or that no further pellet is allowed. `Census` holds pointers into that view,
 * so it has to be made anew after each `Memory::Watch`.
 */
#include "playtest/bots/tank/aiming.h"

#include <algorithm>

#include "playtest/bots/tank/census.h"

namespace mirt::playtest::tank {
namespace {

// Shots leave from the top of the tank, and fly about this fast.
constexpr Vec2 kMuzzle{0, 5};
constexpr float kShotSpeed = 8;
constexpr float kEdge = 0.4f;
constexpr Vec2 kAboveMouth{0, 0.9f};
constexpr float kReactionSeconds = 0.3f;
constexpr float kHighestPellet = 3.2f;  // keeps the school out from under the bars
constexpr float kPelletSinkSeconds = 4;
constexpr float kPelletReach = 1.8f;
// Where a pellet for the Glutton goes, from where it will be: it sinks into its mouth.
constexpr Vec2 kBaitOffsets[] = {{0, 1.5f}, {1.2f, 1.2f}, {-1.2f, 1.2f},
                                 {0, 2.5f}, {1.5f, 0},    {-1.5f, 0}};
// The Cloner swims on while the finger comes down, so a press is kept well away from it.
constexpr float kClonerBerth = 2.5f;
constexpr float kFingerSeconds = 0.3f;
// A larger school is left to the hunters, or to starve.
constexpr int kMostGrownGoldies = 30;
// Pellets that a Zen tank takes at once.
constexpr int kZenPellets = 5;

Vec2 InsideTank(const TankView& view, Vec2 point) {
  return {Clamp(point.x, view.water.min.x + kEdge, view.water.max.x - kEdge),
          Clamp(point.y, view.water.min.y + kEdge, view.water.max.y - kEdge)};
}

// A melting pellet does not count, so a fish beside one can still be served.
bool HasPelletNear(const TankView& view, const FishSeen& fish) {
  return std::ranges::any_of(view.pellets, [&](const PelletSeen& pellet) {
    return !pellet.isMelting && Distance(pellet.place, fish.place) < kPelletReach;
  });
}

// Small Goldies stay small for those that eat them.
bool IsWorthFeeding(const FishSeen& fish, const Census& census) {
  if (fish.kind != E_FishId::Goldie || fish.size != E_FishChildId::Small) return true;
  const int fry = census.Count(E_FishId::Goldie, E_FishChildId::Small);
  // One small Goldie is kept for each eater, and only those beyond that are fed. With 5 small
  // ones, 3 eaters and 20 Goldies in all, 5 > 3 and 15 < 30, so they are fed; with 3 small ones
  // they are not.
  return fry > census.FryEaters() && census.Count(E_FishId::Goldie) - fry < kMostGrownGoldies;
}

bool MayDropPellet(const Memory& memory) {
  const int most = memory.Now().diamonds ? kZenPellets : memory.FoodQuantity();
  // Presses whose pellet has not shown yet count too, so quick presses in a row do not overrun the
  // limit.
  return memory.OwnPellets() < most;
}

// Starfish and Jellies live on gems.
bool IsSomeonesMeal(const Memory& memory, const Census& census, const CoinSeen& coin) {
  if (coin.kind != E_MoneyId::Gem1 && coin.kind != E_MoneyId::Gem2) return false;
  const E_FishId eater = coin.kind == E_MoneyId::Gem1 ? E_FishId::Starfish : E_FishId::Jelly;
  return std::ranges::any_of(census.All(), [&](const FishSeen* fish) {
    // The gem is left lying only while a fish of the right kind is hungry; otherwise it is
    // collected like the other coins.
    return fish->kind == eater && memory.IsHungry(*fish);
  });
}

// Pressing the Cloner itself would multiply it.
bool IsClearShot(const Memory& memory, Vec2 point) {
  const Under under = WhatIsUnder(point);
  return under.isWater && under.boss != E_BossId::Six && IsClearOfCloner(memory, point);
}

}  // namespace

bool IsOpenWater(Vec2 point) { return WhatIsUnder(point).isWater; }

bool IsClearOfCloner(const Memory& memory, Vec2 point) {
  return std::ranges::none_of(memory.Now().bosses, [&](const BossSeen& boss) {
    if (boss.kind != E_BossId::Six || boss.isDead) return false;
    const Vec2 ahead = memory.PlaceIn(boss.id, boss.place, kFingerSeconds);
    // Both ends of its way count. With the Cloner at x = 0 and moving right at 2 units a second, a
    // press level with it at x = 3 is 3 away now but 2.4 away from where it will be, and so is
    // refused.
    return Distance(point, boss.place) < kClonerBerth || Distance(point, ahead) < kClonerBerth;
  });
}

std::optional<Serving> FeedingPoint(const Memory& memory, const Census& census) {
  if (!MayDropPellet(memory)) return std::nullopt;
  const TankView& view = memory.Now();
  // A copy, so that the filter and the sort leave the census as it was.
  std::vector<const FishSeen*> hungry = census.All();
  std::erase_if(hungry, [&](const FishSeen* fish) {
    return !EatsPellets(*fish) || !memory.IsHungry(*fish) || fish->isArriving || fish->isHeld ||
           !IsWorthFeeding(*fish, census) || HasPelletNear(view, *fish);
  });
  // The guess may be below zero for a fish that has outlived it; such a fish comes first.
  std::ranges::stable_sort(hungry, {},
                           [&](const FishSeen* fish) { return memory.SecondsToStarve(*fish); });
  for (const FishSeen* fish : hungry) {
    Vec2 point =
        InsideTank(view, memory.PlaceIn(fish->id, fish->place, kReactionSeconds) + kAboveMouth);
    // This cap comes after the clamp, whose upper bound follows the water and may lie higher.
    point.y = std::min(point.y, kHighestPellet);
    // When something covers the point, the next most urgent fish gets its chance.
    if (IsOpenWater(point)) return Serving{point, fish->id};
  }
  return std::nullopt;
}

std::optional<Vec2> BaitPoint(const Memory& memory) {
  if (!MayDropPellet(memory)) return std::nullopt;
  const TankView& view = memory.Now();
  for (const BossSeen* boss : BossesInReach(view)) {
    if (boss->kind != E_BossId::Five) continue;
    const Vec2 ahead = memory.PlaceIn(boss->id, boss->place, kReactionSeconds);
    // The offsets are tried in order, straight above first. For a boss expected at (2, 0) that is
    // (2, 1.5), then (3.2, 1.2), as far as the tank's edges allow.
    for (const Vec2& offset : kBaitOffsets) {
      const Vec2 point = InsideTank(view, ahead + offset);
      if (IsOpenWater(point) && IsClearOfCloner(memory, point)) return point;
    }
  }
  return std::nullopt;
}

bool IsBaitWanted(const TankView& view) {
  // Asks only whether such a boss is in reach, so it can be true while `BaitPoint` finds no place
  // or no pellet is allowed.
  return std::ranges::any_of(BossesInReach(view),
                             [](const BossSeen* boss) { return boss->kind == E_BossId::Five; });
}

Vec2 SparePelletPoint(const Memory& memory, const Census& census) {
  const TankView& view = memory.Now();
  for (const FishSeen* fish : census.All()) {
    const Vec2 above = InsideTank(view, {fish->place.x, kHighestPellet});
    // Looks ahead by the time that the pellet sinks: a fish that gets hungry 8 seconds after a
    // meal and ate 5 seconds ago qualifies, since 5 + 4 > 8.
    if (EatsPellets(*fish) && memory.IsHungry(*fish, kPelletSinkSeconds) &&
        IsWorthFeeding(*fish, census) && !HasPelletNear(view, *fish) && IsOpenWater(above)) {
      return above;
    }
  }
  return {0, view.water.min.y + 1};
}

std::optional<Vec2> ShootingPoint(const Memory& memory) {
  const TankView& view = memory.Now();
  for (const BossSeen* boss : BossesInReach(view)) {
    // Measured to where the boss is now, so the lead is an estimate: at 4 units away the shot
    // takes half a second, and the aim moves on by half a second of the boss's velocity.
    const float flight = Distance(kMuzzle, boss->place) / kShotSpeed;
    const Vec2 aim = InsideTank(view, memory.PlaceIn(boss->id, boss->place, flight));
    // Any point of the line gives the same shot.
    for (const float along : {1.0f, 0.6f, 0.3f, 0.1f}) {
      // Starts at the aim and backs up towards the muzzle until a press is clear. For an aim at
      // (4, 1), the step of 0.3 gives (1.2, 3.8). This also lets the Cloner be shot at without a
      // press close to it.
      const Vec2 point = Lerp(kMuzzle, aim, along);
      if (IsClearShot(memory, point)) return point;
    }
  }
  return std::nullopt;
}

std::vector<Vec2> CoinRoute(const Memory& memory, const Census& census, int mostCoins,
                            float legSeconds) {
  std::vector<const CoinSeen*> coins;
  for (const CoinSeen& coin : memory.Now().coins) {
    const bool isInWater = coin.place.y < memory.Now().water.max.y;
    if (isInWater && !IsSomeonesMeal(memory, census, coin)) coins.push_back(&coin);
  }
  // The higher kinds come first, so they are the ones that survive the cut below.
  std::ranges::stable_sort(coins, std::greater{}, &CoinSeen::kind);
  // Only ever shortens the list; growing it would add null pointers.
  if (std::ssize(coins) > mostCoins) coins.resize(mostCoins);
  // Sorted again only after the cut, so that the finger sweeps from left to right instead of
  // jumping about by kind.
  std::ranges::stable_sort(coins, {}, [](const CoinSeen* coin) { return coin->place.x; });

  std::vector<Vec2> route;
  for (const CoinSeen* coin : coins) {
    // Later coins have longer to move before the finger comes: with legs of 0.1 seconds, the third
    // is led by 0.3.
    const float seconds = legSeconds * static_cast<float>(route.size() + 1);
    route.push_back(memory.PlaceIn(coin->id, coin->place, seconds));
  }
  return route;
}

}  // namespace mirt::playtest::tank
