/*
 * Charges diamonds, with an alert if the purchase fails, and starts a sync after a reward.
 */
#include "match3/economy/paying.h"

#include "core/localization/terms.h"
#include "core/persistence/sync.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "tank/rules/purse.h"

namespace mirt::match3 {

bool PayDiamonds(int price) {
  if (UtilsMirt::Buy(price, true)) return true;
  UtilsMirt::ShowPopupAlert({.title = "UH OH",
                             .content = ScriptLocalization::aNot_enough_diamonds_(),
                             .isCartoon = true});
  return false;
}

void SyncReward() {
  // Raised first, so that the flag is already set when SyncData runs.
  GB.triggerSync = true;
  UtilsMirt::SyncData(false);
}

}  // namespace mirt::match3
