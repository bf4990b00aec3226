/*
 * Checks and texts shared by the selling screens: a failed check shows its own notice, so a caller
 * only has to stop on false.
 */
#include "screens/inventory/paying.h"

#include "core/localization/terms.h"
#include "core/state/gb.h"
#include "core/utils/format.h"
#include "engine/time/clock.h"
#include "tank/rules/purse.h"

namespace mirt {
namespace {

constexpr float kDoublePressSeconds = 0.6f;

}  // namespace

bool RequirePlayerLevel(int level) {
  if (GB.level >= level) return true;
  Notify(ScriptLocalization::aPlayer_level_must_reach() + " " + std::to_string(level));
  return false;
}

bool PayDiamonds(int price) {
  if (UtilsMirt::Buy(price, true)) return true;
  Notify(ScriptLocalization::aNot_enough_diamonds_());
  return false;
}

std::string DiamondsText(int amount) {
  return UtilsMirt::FormatNumberMoney(amount) + " " + ScriptLocalization::Diamonds();
}

bool RepeatGuard::IsBlocking() const { return RealTime() < openFrom_; }

// Blocking at 10.0 seconds lasts until 10.6, and another call starts the wait afresh. Real time is
// used, not game time.
void RepeatGuard::Block() { openFrom_ = RealTime() + kDoublePressSeconds; }

}  // namespace mirt
