/*
 * Switches the gun on and off and moves the run on to the next gun when one is bought. EnableGun
 * and DisableGun go through ActionButtonGun only when the state has to change, so the sound, the
 * button and the lesson hints follow a real switch. A purchase runs from CheckToBuyGun to
 * UpgradeGun, which keeps gunId and the run's record equal.
 */
#include <utility>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/state/cs_prices.h"
#include "core/ui/toast.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/level/toolbar.h"

namespace mirt {
namespace {

constexpr float kToastSeconds = 5;

void TeachSwitch(ManagerGame& level) {
  GuideGun& guide = *level.hud->guideGun;
  // The state is tested before std::exchange, so a flag is spent only on a switch in its own
  // direction, and its hint appears once.
  if (level.isEnableGun && !std::exchange(level.didTapButtonGunFirstTime, true)) {
    guide.ShowGuideTapAnywhere();
    UtilsMirt::ShowToastGameplay(ScriptLocalization::aTap_anywhere_to_SHOOT_(), kToastSeconds);
  }
  if (!level.isEnableGun && !std::exchange(level.didTapButtonGunDisableFirstTime, true)) {
    guide.HideGuideDisableGun();
    UtilsMirt::ShowToastGameplay(ScriptLocalization::aGun_auto_on(), kToastSeconds);
  }
}

}  // namespace

void ManagerGame::ActionButtonGun(bool isForced) {
  if (mGameSaved->isFinished && !isForced) return;
  isEnableGun = !isEnableGun;
  PlaySound(isEnableGun ? acSound_Reload : acSound_Click_High);
  hud->buttonGun->ShowState(isEnableGun);
  if (IsGunLesson()) TeachSwitch(*this);
}

void ManagerGame::EnableGun() {
  if (!isEnableGun) ActionButtonGun();
}

void ManagerGame::DisableGun(bool isForced) {
  didWarnBoss_ = false;
  if (isEnableGun) ActionButtonGun(isForced);
}

void ManagerGame::CheckToBuyGun(bool isDiamond, int price) {
  // Payment comes last in the test, so a finished run or the last gun costs nothing.
  if (mGameSaved->isFinished || gunId == kAllGuns.last || !PayOrComplain(price, isDiamond)) return;
  UpgradeGun(Offset(gunId, 1));
  toolbar->Refresh(kSlotGun);
  // Diamonds are stored at once, and so must be the gun that they have bought.
  if (isDiamond) SaveGame();
}

void ManagerGame::UpgradeGun(E_GunId gun) {
  gunId = mGameSaved->gunId = gun;
  mGameSaved->timerShootGun = CS::TIMER_SHOOT_GUN[kAllGuns.IndexOf(gun)];
}

}  // namespace mirt
