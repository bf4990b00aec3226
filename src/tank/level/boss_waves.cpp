/*
 * Drives the bosses from countdown to arrival. When counterTimerBoss falls below zero a warning is
 * given, and two shorter timers then lead to the boss music and the wave itself. The countdown's
 * state is kept in the run's record. PrepareNextBosses must run before another warning can come,
 * because it winds the countdown up and clears didWarnBoss.
 */
#include <ranges>
#include <utility>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/state/cs_tank.h"
#include "core/state/table_records.h"
#include "core/ui/toast.h"
#include "creatures/bosses/boss.h"
#include "creatures/bosses/boss_spawning.h"
#include "tank/level/first_level.h"
#include "tank/level/level_rules.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/rules/run.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

using UtilsMirt::isVirtualTank;

constexpr float kCalmAfterWave = 20;  // on top of the level's own time
constexpr float kWarningToastSeconds = 7;
constexpr float kLessonToastSeconds = 9;
// From the warning.
constexpr float kSecondsToMusic = 1.5f;
constexpr float kSecondsToWave = 9;
constexpr float kRoarBeforeWave = 3.2f;

// While this is false the whole countdown stands still, timers of a warning already given
// included. In a virtual tank that happens when the attractor is off or the tank has its fill of
// bosses. In the gun lesson bosses wait until the gun's slot is unlocked.
bool MayBossesCome(const M_GameSaved& run) {
  if (run.isFinished || !run.isLevelStarted || run.quantityBoss == 0) return false;
  if (isVirtualTank()) {
    return ZenOptions().isEnabledAlienAttractor &&
           std::ssize(GB.bossCurrent) < CS::QUANTITY_BOSS_VT_TANK_MAX;
  }
  return !IsGunLesson() || run.isUnlockToolbarSlot[ToInt(kSlotGun)];
}

void Warn(M_GameSaved& run) {
  run.didWarnBoss = true;
  run.isWaitingBoss = true;
  run.timerWaitMusicBoss = kSecondsToMusic;
  run.timerWaitShowBoss = kSecondsToWave;
  UtilsMirt::ShowToastGameplay("<wave>" + ScriptLocalization::aWaning_boss() + "</>",
                               kWarningToastSeconds, false);
  PlaySound(acSound_WarningBoss);
}

}  // namespace

void ManagerGame::UpdateBossCountdown() {
  M_GameSaved& run = *mGameSaved;
  if (!MayBossesCome(run)) return;

  if (RunsOut(run.timerWaitMusicBoss)) mirt::PlayMusic(acMusic_Mirt_Boss);
  if (RunsOut(run.timerWaitShowBoss)) {
    ShowBoss();
    EnableGun();
  }
  // The roar comes when less than 3.2 of the 9 seconds are left, about 5.8 s after the warning.
  // The member didWarnBoss_ guards the roar, and the run's didWarnBoss guards the warning.
  const bool isNear = run.timerWaitShowBoss > 0 && run.timerWaitShowBoss < kRoarBeforeWave;
  if (isNear && !std::exchange(didWarnBoss_, true)) PlaySound(acSound_MonsterRoar);

  if (run.counterTimerBoss >= 0) run.counterTimerBoss -= FrameSeconds();
  if (run.counterTimerBoss < 0 && !run.didWarnBoss) Warn(run);
}

void ManagerGame::ShowBoss() {
  mGameSaved->isWaitingBoss = false;
  if (isVirtualTank()) {
    // A virtual tank starts its next countdown as soon as a boss arrives. For other modes this
    // method does not, so no new warning follows until PrepareNextBosses is called.
    PrepareNextBosses();
    UtilsMirt::AddNewBoss(TakeNextZenBoss(*mGameSaved));
    return;
  }
  // Stays null if the wave is empty, hence the test before guiding.
  Boss* last = nullptr;
  for (const E_BossId id : TakeNextWave(*levelData, *mGameSaved)) last = &UtilsMirt::AddNewBoss(id);
  if (std::exchange(isFirstBossInLevel_, false) && IsGunLesson()) {
    if (last) last->Guide();
    UtilsMirt::ShowToastGameplay(ScriptLocalization::aTap_the_monster_to_shoot(),
                                 kLessonToastSeconds);
  }
}

// Outside a virtual tank, a level time of 40 gives 60 seconds until the next warning.
void ManagerGame::PrepareNextBosses() {
  mGameSaved->counterTimerBoss = isVirtualTank()
                                     ? CS::TIMER_SPAWN_BOSS_VT_TANK
                                     : static_cast<float>(levelData->bossTimers) + kCalmAfterWave;
  mGameSaved->didWarnBoss = false;
}

void ManagerGame::IncreaseQuantityBossDestroyed() { ++mGameSaved->quantityBossDestroyed; }

void ManagerGame::RemoveAllBosses(bool willChangeMusic) {
  // A copy is walked, so that bosses leaving the live list as they die cannot upset the loop.
  const EntityList bosses = GB.bossCurrent;
  for (const Entity* boss : bosses | std::views::reverse) {
    if (boss) boss->bossComp->DieNowNow(willChangeMusic);
  }
}

}  // namespace mirt
