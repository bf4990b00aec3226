/*
 * Holds a tank at set numbers of fish, food and coins while the game runs. The constructor plays
 * an opening script and lets 300 frames pass; after that the owner calls Tend before each frame,
 * which replaces what is gone and taps now and then. Pets and bosses are not replaced: a wrong
 * count of them is reported as a failure.
 */
#include "bench/crowded_tank.h"

#include <algorithm>

#include "bench/drawn_game.h"
#include "core/state/gb.h"
#include "creatures/bosses/boss.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tank/entities/fish.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"
#include "tank/items/money.h"

namespace mirt::bench {
namespace {

// Three from the level and four from the script; Tend fails on any other number.
constexpr int kPets = 7;
constexpr int kBosses = 2;
// The level brings three pets of its own.
constexpr std::string_view kOpening = R"(start adventure 17
wait 1
spawn pet.DropMoney -4 2
spawn pet.AttackSword -2 0
spawn pet.AttackFire 2 1
spawn pet.CollectMoneyBottom 4 -3
spawn boss.Two -5 1
spawn boss.Three 5 1)";
constexpr int kSettlingFrames = 300;
constexpr int kFramesPerTap = 12;
constexpr Box kWater{{-7, -2.5f}, {7, 3}};

// One item in four is food: of 42 items, 10 are pellets and 32 are coins.
constexpr int kItemsPerPellet = 4;
constexpr IdRange<E_MoneyId> kCoins{E_MoneyId::Coin1, E_MoneyId::Gem2};

struct Share {
  E_FishId id;
  float weight = 1;
};

// Half Goldies, as in most tanks, and every other kind.
constexpr Share kShoal[] = {{E_FishId::Goldie, 10}, {E_FishId::Piranha, 2}, {E_FishId::Urchin},
                            {E_FishId::UrchinRed},  {E_FishId::Starfish},   {E_FishId::Clam},
                            {E_FishId::Booling},    {E_FishId::Jelly},      {E_FishId::Mom},
                            {E_FishId::Terrijaw}};
constexpr IdRange<E_FishChildId> kGoldieSizes{E_FishChildId::Small, E_FishChildId::Large};

template <class Id>
Id AnyOf(IdRange<Id> ids) {
  return ids[ToolsRandom().Index(ids.size())];
}

Vec2 SomewhereInTheWater() {
  return kWater.At({ToolsRandom().Fraction(), ToolsRandom().Fraction()});
}

// A creature can be in a list and yet be dead, so its saved state decides. A null entry counts as
// not alive.
bool IsAlive(const Entity* entity) {
  const EntityFinal* creature = dynamic_cast<const EntityFinal*>(entity);
  return creature ? !creature->mEntitySaved->isDead : entity != nullptr;
}

int CountAlive(const EntityList& list) {
  return static_cast<int>(std::ranges::count_if(list, IsAlive));
}

}  // namespace

CrowdedTank::CrowdedTank(DrawnGame& game, int fishCount, int itemCount)
    : fishCount_(fishCount), itemCount_(itemCount) {
  game.Play(kOpening);
  for (int i = 0; i < kSettlingFrames; ++i) {
    Tend();
    game.Update();
  }
}

void CrowdedTank::Tend() {
  if (CountAlive(GB.petCurrent) != kPets || CountAlive(GB.bossCurrent) != kBosses) {
    playtest::Fail("the tank has {} pets and {} bosses", CountAlive(GB.petCurrent),
                   CountAlive(GB.bossCurrent));
  }
  // Topped up before each frame, since a boss that dies is not replaced.
  for (const Entity* boss : GB.bossCurrent) boss->bossComp->AddHealth(boss->bossComp->healthMax);
  KeepFish();
  KeepItems();
  if (++frame_ % kFramesPerTap == 0) Tap();
}

// The kind that is furthest short of its share comes next, or the hunters would soon be alone.
void CrowdedTank::KeepFish() const {
  // Living fish over weight: with 10 Goldies, 1 Piranha and no Urchin the values are 1, 0.5 and 0,
  // so a kind at 0 comes next. In an empty tank all are equal and the first, Goldie, wins.
  const auto fullness = [](const Share& share) {
    const auto isOne = [&](const Entity* fish) {
      return IsAlive(fish) && fish->fishId == share.id;
    };
    return static_cast<float>(std::ranges::count_if(GB.fishCurrent_All, isOne)) / share.weight;
  };
  for (int alive = CountAlive(GB.fishCurrent_All); alive < fishCount_; ++alive) {
    const E_FishId id = std::ranges::min(kShoal, {}, fullness).id;
    Fish& fish = *UtilsMirt::AddNewFish(id, {.position = SomewhereInTheWater()});
    if (id == E_FishId::Goldie) fish.ChangeChildId(AnyOf(kGoldieSizes));
  }
}

void CrowdedTank::KeepItems() const {
  const int pellets = itemCount_ / kItemsPerPellet;
  for (int i = CountAlive(GB.foodsCurrent); i < pellets; ++i) {
    UtilsMirt::AddNewFood(E_FoodQuality::One, SomewhereInTheWater());
  }
  for (int i = CountAlive(GB.moneyCurrent_All); i < itemCount_ - pellets; ++i) {
    UtilsMirt::AddNewMoney(AnyOf(kCoins), SomewhereInTheWater(), false, 0);
  }
}

// At a boss and at a coin in turn, which brings the shots, the hits and the flying coins.
void CrowdedTank::Tap() const {
  // Frame 12 goes for a boss, frame 24 for a coin.
  const EntityList& targets = frame_ / kFramesPerTap % 2 ? GB.bossCurrent : GB.moneyCurrent_All;
  const Vec2 target = ToolsRandom().Pick(targets)->Position();
  // A target above the water is tapped at the water's top edge.
  const Vec2 pixel = WorldToScreen().Point({target.x, std::fmin(target.y, kWater.max.y)});
  input::PointerDown(pixel);
  input::PointerUp(pixel);
}

}  // namespace mirt::bench
