#pragma once

#include <ranges>

#include "core/state/gb.h"
#include "creatures/bosses/boss.h"
#include "tank/entities/fish.h"

// The creatures that pets work on.
namespace mirt {

// From a boss's entry until the pets that prepare go to work.
inline constexpr float kWavePreparationSeconds = 3.5f;

// The fish of a live list, the newest first. The list must not change meanwhile.
inline auto FishIn(const EntityList& list) {
  return list | std::views::reverse |
         std::views::filter([](const Entity* entry) { return entry != nullptr; }) |
         std::views::transform([](const Entity* entry) -> Fish& { return *entry->fishComp; });
}

// Small or medium.
bool IsYoung(const Fish& fish);

}  // namespace mirt
