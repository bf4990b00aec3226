#include "tank/level/manager_game.h"

#include "core/state/cs_tank.h"
#include "engine/time/clock.h"
#include "screens/hud/hud.h"
#include "tank/level/backdrop.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr int kFramesBetweenStirs = 600;

void SetQuickFlags(std::int64_t count) {
  GB.isCallingUpdateFaster = count % CS::RATIO_CALL_UPDATE_FASTER == 0;
  GB.isCallingUpdateFastest = count % CS::RATIO_CALL_UPDATE_FASTEST == 0;
}

void CountFrame() {
  const int frame = ++GB.counter;
  GB.isCallingUpdate = frame % CS::RATIO_CALL_UPDATE == 0;
  GB.isCallingUpdateFast = frame % CS::RATIO_CALL_UPDAte_FAST == 0;
  SetQuickFlags(frame);
}

}  // namespace

ManagerGame::ManagerGame() : hud(std::make_unique<Hud>()) {}
ManagerGame::~ManagerGame() = default;

// Counting steps here makes pushes and contacts come equally often at any frame rate. The level
// is older than every creature, so its hook runs before theirs.
void ManagerGame::OnPhysicsStep() { SetQuickFlags(PhysicsStepCount()); }

void ManagerGame::OnEarlyFrame() {
  CountFrame();
  if (GB.counter % kFramesBetweenStirs == 0) backdrop->Stir();
  if (mGameSaved->countTimerShootGun > 0) mGameSaved->countTimerShootGun -= FrameSeconds();
  UpdateBossCountdown();
  if (UtilsMirt::isVirtualTank() && GB.isCallingUpdateFast) Tick();
}

void ManagerGame::OnLateFrame() {
  if (UtilsMirt::isVirtualTank()) UpdateNameFish();
}

}  // namespace mirt
