#pragma once

#include <string_view>

#include "core/localization/localization.h"
#include "core/state/progress_ids.h"

namespace mirt {

struct M_ShopItem;

// How hard to come by the fish of one of the six daily offers is.
struct Scarcity {
  int rank;  // one of `CS::FISH_SCARCITY_`
  Term name;
  int playerLevel;
  E_MissionId mission;
};

const Scarcity& ScarcityOfSlot(int slot);

// What the next purchase of an extra asks for.
struct ExtraTerms {
  int price = 0;
  int playerLevel = 0;
};

// `owned` is the present count of an extra that sells several times.
ExtraTerms TermsOfExtra(const M_ShopItem& item, int owned);

// A stored count that an extra raises. The three options have none.
struct ExtraCount {
  int* owned = nullptr;
  int most = 0;
};

ExtraCount CountOfExtra(E_MiscId extra);
bool IsExtraSold(E_MiscId extra);
// Stores it, and marks it as sold once there is no more of it.
void GrantExtra(E_MiscId extra);
std::string_view NameOf(E_MiscId extra);

}  // namespace mirt
