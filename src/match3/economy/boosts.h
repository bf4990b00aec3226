/*
 * Declares what a boost costs and looks like, and the functions that read and change the player's
 * stock.
 */
#pragma once

#include "core/localization/localization.h"
#include "engine/assets/asset_name.h"
#include "engine/base/signal.h"
#include "match3/play/boost_type.h"

namespace mirt::match3 {

inline constexpr int kBoostsInPack = 3;

struct BoostProduct {
  BoostType boostType;
  Sprite icon;
  Term name;
  Term description;
  int GemPrices;  // Of a pack, in diamonds.
};

const BoostProduct& ProductOf(BoostType type);

// The player's stock.
int CountOf(BoostType type);
// Here `count` means single boosts, not packs.
void BuyBoost(BoostType type, int count);
void SpendBoost(BoostType type);
// Emitted after the new count is stored.
inline Signal<> OnBoostsChanged;

}  // namespace mirt::match3
