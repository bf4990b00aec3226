/*
 * Coins ripen on a clock: UpdateDropMoney advances it each frame and, once the period has passed,
 * starts GonnaDrop, which brightens the fish, waits, checks that it may still pay and calls
 * NowDrop. CalculateDrop chooses the coin and the period, and runs again at the first drop, when a
 * shortened period gives way to the usual one.
 */
#include "core/state/table_records.h"
#include "tank/entities/fish.h"
#include "tank/entities/fish_traits.h"
#include "tank/entities/targeting.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr float kNoDrop = -1;
constexpr float kZenDropSlowness = 5;
constexpr float kFirstBirthHaste = 3.5f;
constexpr float kSecondsToDrop = 1.7f;  // for which it brightens
constexpr float kSongDropPeriod = 1.8f;
constexpr int kDropsPerSong = 3;

}  // namespace

void Fish::CalculateDrop() {
  dropMoneyType = mFishData->dropMoneyType_Game;
  dropTimer = mFishData->dropMoneyTimer_Game;
  if (IsBottomHunter(fishType)) {
    // A negative period makes UpdateDropMoney return before the clock moves, unless the pet's song
    // lends its own period.
    dropTimer = kNoDrop;
  } else if (UtilsMirt::isVirtualTank()) {
    dropTimer *= kZenDropSlowness;
  } else if (mFishSaved->isFirstTimeDrop) {
    // With 7 seconds in the table, the first coin is due after 2.
    dropTimer /= kFirstBirthHaste;
  }
}

bool Fish::IsValidToDrop() const { return UtilsMirt::IsValidFood_Fish(this, true); }

// The song leaves `dropTimer` alone, so there is no period to put back, also after a restore.
void Fish::StartDroppingByPetSing() {
  if (fishChildId == E_FishChildId::Small) return;
  mEntitySaved->isDroppingByPetSing = true;
  // The clock starts full, so the next frame that counts time passes the period and the first coin
  // need not be waited for.
  mEntitySaved->timerDropElapsed = kSongDropPeriod;
  mEntitySaved->countDrop = 0;
}

void Fish::UpdateDropMoney() {
  M_EntitySaved& saved = *mEntitySaved;
  const float period = saved.isDroppingByPetSing ? kSongDropPeriod : dropTimer;
  if (period <= 0 || dropMoneyType == E_MoneyId::None) return;
  if (saved.isEvil || saved.isDead || ZenOptions().isEnabledFishNotDropMoney) return;
  saved.timerDropElapsed += FrameSeconds();
  if (saved.timerDropElapsed <= period) return;

  // A Zen fish cannot starve, so it withholds its coin until it is fed.
  const bool isSulking = UtilsMirt::isVirtualTank() && !IsBottomHunter(fishType) &&
                         saved.timerHungryElapsed >= hungryMuchTimer;
  if (isSulking) return;
  saved.timerDropElapsed = 0;
  StartRoutine(GonnaDrop());
}

Routine Fish::GonnaDrop() {
  if (IsBottomHunter(fishType)) dropTimer = kNoDrop;
  ShowEffectDrop();
  co_await PlaySeconds(kSecondsToDrop);
  if (GB.isQuittingFromPaused) co_return;
  // Much can happen to the fish during the wait. A refusal here leaves the first-drop flag and the
  // song's count as they were.
  if (!IsValidToDrop()) {
    StopEffectDrop();
    co_return;
  }
  // The flag is cleared before CalculateDrop reads it, so the division for the first coin is not
  // applied again.
  if (std::exchange(mFishSaved->isFirstTimeDrop, false)) CalculateDrop();
  NowDrop();
  M_EntitySaved& saved = *mEntitySaved;
  // The count goes 1, 2, 3, and the third coin ends the song.
  if (saved.isDroppingByPetSing) saved.isDroppingByPetSing = ++saved.countDrop < kDropsPerSong;
}

}  // namespace mirt
