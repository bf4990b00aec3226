#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/state/object_ids.h"

namespace mirt {

struct M_FishSaved;

// The fish that the player keeps in the Zen tanks. Every change is stored at once.
namespace zen_fish {

using Record = std::shared_ptr<M_FishSaved>;

// Feeder fish take up room too. A newcomer that is only waiting in the tank does not.
bool IsTankFull(int tank, const Record& newcomer = {});
std::optional<int> FirstTankWithRoom();

// A fish just bought. It is safely in that tank's list, but does not swim until it is delivered.
Record Reserve(E_FishId fishId, int tank);
// Moves it to the tank of the player's choice, and lets it jump in if that one is running.
void Deliver(const Record& fish, int tank);

// For the fish of the running tank, which follows at once.
void SetHidden(const Record& fish, bool isHidden);
void Rename(const Record& fish, const std::string& name);
void Sell(const Record& fish, int price);

// What it is like, what it cost and when it was bought.
std::string Describe(const M_FishSaved& fish);

}  // namespace zen_fish
}  // namespace mirt
