/*
 * Answers which toolbar slots open next, from fixed tables: by fish and level, by fish and rush
 * scene, or by level alone for food. The functions keep no state and return views of static
 * arrays, so a result stays valid after the call. An empty list means that nothing opens.
 */
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

using enum E_FishId;
using enum E_LevelId;

constexpr E_ButtonToolBarId kNextFish[] = {kSlotThirdFish};
constexpr E_ButtonToolBarId kChest[] = {kSlotChest};
constexpr E_ButtonToolBarId kGunAndChest[] = {kSlotGun, kSlotChest};

struct Opening {
  E_FishId fish;
  IdRange<E_LevelId> levels;
  SlotList slots;
};

// clang-format off
constexpr Opening kOpenings[] = {
    {Piranha,   {_1_3, _1_3}, kChest},
    {Piranha,   {_1_4, _1_9}, kGunAndChest},
    {Urchin,    {_2_1, _2_1}, kGunAndChest},
    {Urchin,    {_2_2, _2_9}, kNextFish},
    {Starfish,  {_2_2, _2_9}, kGunAndChest},
    {Booling,   {_3_1, _3_1}, kGunAndChest},
    {Booling,   {_3_2, _3_9}, kNextFish},
    {Jelly,     {_3_2, _3_9}, kGunAndChest},
    {Urchin,    {_4_2, _4_2}, kGunAndChest},
    {Urchin,    {_4_3, _4_9}, kNextFish},
    {Clam,      {_4_3, _4_9}, kGunAndChest},
    {Piranha,   {_5_1, _5_1}, kGunAndChest},
    {Piranha,   {_5_2, _5_9}, kNextFish},
    {UrchinRed, {_5_2, _5_4}, kGunAndChest},
    {Terrijaw,  {_5_5, _5_9}, kGunAndChest},
};
// clang-format on

constexpr int kRushWithTerrijaw = 4;

}  // namespace

// The first matching row wins, and since no fish has overlapping ranges the order of rows does not
// matter. Urchin opens the gun and chest in _2_1, but the third fish in _2_2.
SlotList SlotsOpenedInLevel(E_FishId fish, E_LevelId level) {
  for (const Opening& opening : kOpenings) {
    if (opening.fish == fish && opening.levels.Contains(level)) return opening.slots;
  }
  return {};
}

SlotList SlotsOpenedInRush(E_FishId fish, int scene) {
  switch (fish) {
    case Piranha:
      // The cast gives both branches one type, as the arrays differ in length.
      return scene >= kRushWithTerrijaw ? SlotList(kNextFish) : kGunAndChest;
    case Urchin:
    case Booling:
      return kNextFish;
    case Starfish:
    case Clam:
    case Jelly:
    case Terrijaw:
      return kGunAndChest;
    default:
      return {};
  }
}

SlotList SlotsOpenedByFood(E_LevelId level) {
  if (level == _1_2) return kChest;
  return level == _4_1 ? kGunAndChest : SlotList();
}

}  // namespace mirt
