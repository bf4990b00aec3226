/*
 * Asks for the passed days once and shares the count, since GetDayPassed stores today and a second
 * call would return 0.
 */
#include "core/daily/daily_check.h"

#include "core/daily/daily_shop.h"
#include "core/daily/dates.h"
#include "core/daily/missions.h"

namespace mirt::UtilsMirt {

void CheckDaily() {
  const int days = GetDayPassed();
  CheckMissionsDaily(days > 0);
  CheckShopDaily(days);
}

}  // namespace mirt::UtilsMirt
