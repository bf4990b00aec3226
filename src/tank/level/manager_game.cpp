#include "tank/level/manager_game.h"

#include "core/state/cs_tank.h"
#include "tank/level/backdrop.h"
#include "tank/level/level_stage.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr int kFramesBetweenStirs = 600;

void CountFrame() {
  const int frame = ++GB.counter;
  GB.isCallingUpdate = frame % CS::RATIO_CALL_UPDATE == 0;
  GB.isCallingUpdateFast = frame % CS::RATIO_CALL_UPDAte_FAST == 0;
  GB.isCallingUpdateFaster = frame % CS::RATIO_CALL_UPDATE_FASTER == 0;
  GB.isCallingUpdateFastest = frame % CS::RATIO_CALL_UPDATE_FASTEST == 0;
}

}  // namespace

ManagerGame::ManagerGame() : stage(std::make_unique<LevelStage>()) {}
ManagerGame::~ManagerGame() = default;

void ManagerGame::OnEarlyFrame() {
  CountFrame();
  if (GB.counter % kFramesBetweenStirs == 0) stage->backdrop->Stir();
  if (mGameSaved->countTimerShootGun > 0) mGameSaved->countTimerShootGun -= FrameSeconds();
  UpdateBossCountdown();
  if (UtilsMirt::isVirtualTank() && GB.isCallingUpdateFast) Tick();
}

void ManagerGame::OnLateFrame() {
  if (UtilsMirt::isVirtualTank()) UpdateNameFish();
}

}  // namespace mirt
