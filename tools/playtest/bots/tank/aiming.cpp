#include "playtest/bots/tank/aiming.h"

#include <algorithm>

#include "core/state/cs_prices.h"
#include "core/state/cs_tank.h"
#include "creatures/bosses/boss.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "playtest/bots/tank/census.h"
#include "tank/entities/fish.h"
#include "tank/input/food_drop.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt::playtest {
namespace {

constexpr Vec2 kMuzzle{0, 5};
constexpr float kEdge = 0.4f;
constexpr Vec2 kAboveMouth{0, 0.9f};
constexpr float kReactionSeconds = 0.3f;
constexpr float kHighestPellet = 3.2f;  // keeps the school out from under the bars
constexpr float kPelletSinkSeconds = 4;
constexpr float kPelletReach = 1.8f;
// A larger school is left to the hunters, or to starve.
constexpr int kMostGrownGoldies = 30;

Vec2 InsideTank(Vec2 point) {
  return {Clamp(point.x, CS::X_GAME + kEdge, CS::X_END_GAME - kEdge),
          Clamp(point.y, CS::Y_GAME + kEdge, CS::Y_END_GAME - kEdge)};
}

Vec2 PositionIn(const Entity& entity, float seconds) {
  return entity.Position() + entity.mRigidbody2D->Velocity() * seconds;
}

bool HasPelletNear(const Fish& fish) {
  return std::ranges::any_of(GB.foodsCurrent, [&](const Handle<Entity>& pellet) {
    return pellet->foodComp->IsEdible() &&
           Distance(pellet->Position(), fish.Position()) < kPelletReach;
  });
}

// Small Goldies stay small for those that eat them.
bool IsWorthFeeding(const Fish& fish, const Census& census) {
  if (fish.fishType != E_FishId::Goldie || fish.fishChildId != E_FishChildId::Small) return true;
  const int fry = census.Count(E_FishId::Goldie, E_FishChildId::Small);
  return fry > census.FryEaters() && census.Count(E_FishId::Goldie) - fry < kMostGrownGoldies;
}

bool MayDropPellet() {
  const M_GameSaved& run = *ManagerGame::instance->mGameSaved;
  if (UtilsMirt::isVirtualTank())
    return run.quantityFoodByUserVTTank < CS::QUANTITY_FOOD_VT_TANK_MAX;
  return run.quantityFoodByUser < run.foodQuantity;
}

// Starfish and Jellies live on gems.
bool IsSomeonesMeal(const Money& coin) {
  const EntityList& eaters =
      coin.moneyId == E_MoneyId::Gem1 ? GB.fishCurrent_Starfish : GB.fishCurrent_Jelly;
  if (coin.moneyId != E_MoneyId::Gem1 && coin.moneyId != E_MoneyId::Gem2) return false;
  return std::ranges::any_of(eaters, [](const Handle<Entity>& eater) {
    return eater->fishComp->mEntitySaved->isHungry && !eater->fishComp->mEntitySaved->isDead;
  });
}

bool PressesCloner(Vec2 point) {
  return std::ranges::any_of(ReceiversAt(WorldToScreen().Point(point)),
                             [](const SceneObject* object) {
                               const Boss* boss = object->GetAbove<Boss>();
                               return boss && boss->bossId == E_BossId::Six;
                             });
}

}  // namespace

bool IsOpenWater(Vec2 point) {
  const std::vector<SceneObject*> receivers = ReceiversAt(WorldToScreen().Point(point));
  return !receivers.empty() && receivers.front()->Get<FoodDrop>();
}

std::optional<Vec2> FeedingPoint(const Census& census) {
  if (!MayDropPellet()) return std::nullopt;
  std::vector<const Fish*> hungry = census.All();
  std::erase_if(hungry, [&](const Fish* fish) {
    const M_EntitySaved& state = *fish->mEntitySaved;
    return !EatsPellets(*fish) || !state.isHungry || state.isSpawning || state.isBeingSwallowed ||
           !IsWorthFeeding(*fish, census) || HasPelletNear(*fish);
  });
  std::ranges::stable_sort(hungry, {}, [](const Fish* fish) { return SecondsToStarve(*fish); });
  for (const Fish* fish : hungry) {
    Vec2 point = InsideTank(PositionIn(*fish, kReactionSeconds) + kAboveMouth);
    point.y = std::min(point.y, kHighestPellet);
    if (IsOpenWater(point)) return point;
  }
  return std::nullopt;
}

Vec2 SparePelletPoint(const Census& census) {
  for (const Fish* fish : census.All()) {
    const float secondsToHunger = fish->hungryTimer - fish->mEntitySaved->timerHungryElapsed;
    const Vec2 above = InsideTank({fish->Position().x, kHighestPellet});
    if (EatsPellets(*fish) && secondsToHunger < kPelletSinkSeconds &&
        IsWorthFeeding(*fish, census) && !HasPelletNear(*fish) && IsOpenWater(above)) {
      return above;
    }
  }
  return {0, CS::Y_GAME + 1};
}

std::optional<Vec2> ShootingPoint() {
  const ManagerGame& level = *ManagerGame::instance;
  const E_GunId gun = UtilsMirt::isVirtualTank() ? level.gunId_VTTank : level.gunId;
  for (const Boss* boss : BossesInReach()) {
    const Vec2 weakness = boss->WeakPoint();
    const float flight = Distance(kMuzzle, weakness) / CS::SPEED_SHOOT_GUN[kAllGuns.IndexOf(gun)];
    const Vec2 aim = InsideTank(weakness + boss->mRigidbody2D->Velocity() * flight);
    // Any point of the line gives the same shot. Pressing the Cloner itself would multiply it.
    for (const float along : {1.0f, 0.6f, 0.3f, 0.1f}) {
      const Vec2 point = Lerp(kMuzzle, aim, along);
      if (IsOpenWater(point) && !PressesCloner(point)) return point;
    }
  }
  return std::nullopt;
}

std::vector<Vec2> CoinRoute(int mostCoins, float legSeconds) {
  std::vector<const Money*> coins;
  for (const Handle<Entity>& entity : GB.moneyCurrent_All) {
    const Money& coin = *entity->moneyComp;
    const bool isInView = coin.Position().y < CS::Y_END_GAME;
    if (!coin.mMoneySaved->isCollected && isInView && !IsSomeonesMeal(coin)) coins.push_back(&coin);
  }
  std::ranges::stable_sort(coins, std::greater{}, &Money::moneyId);
  if (std::ssize(coins) > mostCoins) coins.resize(mostCoins);
  std::ranges::stable_sort(coins, {}, [](const Money* coin) { return coin->Position().x; });

  std::vector<Vec2> route;
  for (const Money* coin : coins) {
    route.push_back(PositionIn(*coin, legSeconds * static_cast<float>(route.size() + 1)));
  }
  return route;
}

}  // namespace mirt::playtest
