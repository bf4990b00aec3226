/*
 * Fires the player's gun once its cool-down has run out, after finding a boss to follow if the gun
 * is Gun7.
 */
#include "tank/input/gun_shot.h"

#include "creatures/bosses/boss.h"
#include "creatures/projectiles/bullet.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt::UtilsMirt {
namespace {

// A lone boss in any state, or else the nearest that can be hurt.
Boss* HomingTarget(Vec2 aim) {
  Boss* nearest = nullptr;
  for (const Entity* entry : GB.bossCurrent) {
    // A lone entry skips the validity check, but a null one is still passed over.
    if (!entry || (GB.bossCurrent.size() > 1 && !IsValidBoss(entry->bossComp))) continue;
    // Distances are taken from the aim, not from the muzzle, and a tie goes to the later boss.
    if (!nearest || Distance(aim, entry->Position()) <= Distance(aim, nearest->Position())) {
      nearest = entry->bossComp;
    }
  }
  return nearest;
}

}  // namespace

void ShootProjectile_Gun(Vec2 aim) {
  M_GameSaved& run = CurrentRun();
  if (run.countTimerShootGun > 0) return;
  // Set before a target is sought, so a homing gun that finds none still has to wait, though no
  // shot is counted.
  run.countTimerShootGun = run.timerShootGun;

  const ManagerGame& level = *ManagerGame::instance;
  const E_GunId gunId = isVirtualTank() ? level.gunId_VTTank : level.gunId;
  const bool isHoming = gunId == E_GunId::Gun7;
  Boss* target = isHoming ? HomingTarget(aim) : nullptr;
  if (isHoming && !target) return;
  ++run.counterGunShoot;
  FireBullet(gunId, aim, target);
}

}  // namespace mirt::UtilsMirt
