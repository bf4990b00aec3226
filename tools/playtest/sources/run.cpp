#include "core/state/ids.h"
#include "playtest/source.h"
#include "screens/hud/bar_money.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/level/toolbar.h"
#include "tank/rules/mode.h"

namespace mirt::playtest {
namespace {

ManagerGame& Level() {
  if (!ManagerGame::instance) Fail("no tank is being played");
  return *ManagerGame::instance;
}

json::Node GetField(std::string_view path) {
  return Descend(json::ToNode(*Level().mGameSaved), path);
}

// The level holds its own gun, which the run's record only mirrors, so a new gun is taken up as a
// bought one is. The bar shows the coins again only when the game changes them.
void SetField(std::string_view path, const json::Node& value) {
  ManagerGame& level = Level();
  M_GameSaved& run = *level.mGameSaved;
  const M_GameSaved before = run;
  Assign(run, path, value);
  if (run.gunId != before.gunId) {
    // A Zen tank has a gun of its own, and keeps none in its run.
    const bool isArmed = !UtilsMirt::isVirtualTank() && kAllGuns.Contains(run.gunId);
    if (!isArmed) {
      const int wanted = ToInt(std::exchange(run, before).gunId);
      Fail("no gun {} can be taken up here", wanted);
    }
    level.UpgradeGun(run.gunId);
    if (level.toolbar) level.toolbar->Refresh(kSlotGun);
  }
  if (run.moneyGreen != before.moneyGreen && BarMoneyGreen::instance)
    BarMoneyGreen::instance->UpdateUI(false);
}

const Registered<Source> kSource("run", {GetField, SetField});

}  // namespace
}  // namespace mirt::playtest
