#pragma once

#include <span>

#include "core/state/ids.h"

namespace mirt {

// The toolbar's slots by what they sell.
inline constexpr auto kSlotFirstFish = E_ButtonToolBarId::Slot1;
inline constexpr auto kSlotSecondFish = E_ButtonToolBarId::Slot2;
inline constexpr auto kSlotThirdFish = E_ButtonToolBarId::Slot3;
inline constexpr auto kSlotFoodQuality = E_ButtonToolBarId::Slot4;
inline constexpr auto kSlotFoodQuantity = E_ButtonToolBarId::Slot5;
inline constexpr auto kSlotGun = E_ButtonToolBarId::Slot6;
inline constexpr auto kSlotChest = E_ButtonToolBarId::Slot7;  // a pet's egg in a rush scene
inline constexpr IdRange<E_ButtonToolBarId> kAllSlots{kSlotFirstFish, kSlotChest};

using SlotList = std::span<const E_ButtonToolBarId>;

// The slots that the first purchase of a kind of fish opens, in order.
SlotList SlotsOpenedInLevel(E_FishId fish, E_LevelId level);
SlotList SlotsOpenedInRush(E_FishId fish, int scene);
// The levels that sell only one kind open theirs at the first press on the food's quality.
SlotList SlotsOpenedByFood(E_LevelId level);

}  // namespace mirt
