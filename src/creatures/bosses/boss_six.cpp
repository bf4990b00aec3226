/*
 * Clones and grows `BossSix`. A new boss starts as `King`; enough presses make `Clone` spawn
 * another one as `None`, which moves up one `fishChildId` after an attack that leaves
 * `noFishAttacked` above zero. That id picks the row of `kGrowth`, and with it the body size, the
 * smash effect and the sparkle. The run's `countBossSix` rises in `Clone`, falls in
 * `DestroyManually` and caps the cloning.
 */
#include "creatures/bosses/boss_six.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "core/state/run_records.h"
#include "creatures/bosses/boss_spawning.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

struct Growth {
  float scale;
  float smashScale;
  float sparkleScale;
};

// By `E_FishChildId`.
constexpr Growth kGrowth[] = {{0.5f, 1, 0.8f},     {0.55f, 1.1f, 1},   {0.6f, 1.2f, 1.2f},
                              {0.65f, 1.3f, 1.4f}, {0.7f, 1.4f, 1.6f}, {0.75f, 1.5f, 1.5f}};

constexpr float kGrowSeconds = 0.3f;
constexpr float kCloneRestSeconds = 1;

// The id is used as an index unchecked, so it has to stay within the six rows. `DoneAttack` sees
// to the upper end by growing only below `King`.
const Growth& GrowthOf(const M_BossSaved& saved) { return kGrowth[ToInt(saved.fishChildId)]; }

}  // namespace

void BossSix::InitBossXtra() {
  Boss::InitBossXtra();
  // A restored boss keeps its saved id, or a half-grown clone would come back as `King`.
  if (IsRestored()) return;
  mBossSaved->fishChildId = E_FishChildId::King;
  mEntitySaved->scaleOriginal = Object().Scale().x;
}

void BossSix::CalculateSize(bool isAnimated) {
  const float scale = GrowthOf(*mBossSaved).scale *
                      (CS::IS_SCREEN_TOO_SQUARE ? CS::RATIO_SIZE_FOR_SQUARE_SCREEN : 1);
  if (isAnimated) {
    tween::Scale(Object(), scale, kGrowSeconds).Curve(Ease::OutBack);
  } else {
    Object().SetScale(scale);
  }
}

void BossSix::PointerPressed() {
  if (++mBossSaved->countHitByUserTapForAction < CS::HITS_BY_USER_TAP_FOR_ACTION_MAX) return;
  // Also reset when the cap forbids a clone, so those presses are spent and the count starts over.
  mBossSaved->countHitByUserTapForAction = 0;
  if (CurrentRun().countBossSix < CS::COUNT_BOSS_SIX_MAX) Clone();
}

void BossSix::Clone() {
  ++CurrentRun().countBossSix;
  PlaySound(acSound_CloneMonster);
  M_BossSaved& clone = *UtilsMirt::AddNewBoss(bossId, Position()).mBossSaved;
  // Set once the spawn is over, so that it replaces the `King` from `InitBossXtra`.
  clone.fishChildId = E_FishChildId::None;
  clone.mEntitySaved.isResting = true;
  clone.mEntitySaved.timerResting = kCloneRestSeconds;
  ShowVfxBehind(ManagerResource::vfxCircleOutRed, Position());
}

void BossSix::BeginAttack(bool) {
  SlowDownToBite();
  PlaySound(acSound_BiteMonster2);
}

void BossSix::CheckAttackDamage() {
  Rattle();
  ShowVfxBehind(ManagerResource::vfxExplosionSmashNova, Position(),
                GrowthOf(*mBossSaved).smashScale);
  Sweep();
}

void BossSix::DoneAttack() {
  Boss::DoneAttack();
  if (mBossSaved->noFishAttacked > 0 && mBossSaved->fishChildId < E_FishChildId::King) GrowUp();
}

void BossSix::GrowUp() {
  // The id goes up first, because the size and the sparkle are both read from its new row: a scale
  // of 0.5 becomes 0.55.
  mBossSaved->fishChildId = Offset(mBossSaved->fishChildId, 1);
  CalculateSize(true);
  PlaySound(acSound_GrowUp);
  UtilsMirt::ShowVfxGrowUpOnObject(Object(), GrowthOf(*mBossSaved).sparkleScale);
}

void BossSix::DestroyManually() {
  if (int& count = CurrentRun().countBossSix; count > 0) --count;
  Boss::DestroyManually();
}

}  // namespace mirt
