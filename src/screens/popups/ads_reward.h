#pragma once

#include <string>

namespace mirt {

class Component;

namespace UtilsMirt {

// Pays an offer's diamonds, and has the guide say `textInfo` soon after if `host` is still there.
// A free offer counts against the day's advertisements.
void AddMoneyFromAdsReward(int money, float price, std::string textInfo, Component& host);

}  // namespace UtilsMirt
}  // namespace mirt
