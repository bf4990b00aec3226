/*
 * Hunger is one clock, `timerHungryElapsed`, held against three limits from CalculateTimersHungry.
 * Past the first the fish seeks food, past the second it shows its need, and past the third
 * UpdateCheckHungryToDead kills it, after which FixedUpdateDead sees the body out. FinishMeal sets
 * the clock back to zero. SaveLife can undo a death as long as the body is still there.
 */
#include "core/audio/sound.h"
#include "core/state/cs_tank.h"
#include "core/state/table_records.h"
#include "engine/base/random.h"
#include "tank/entities/fish.h"
#include "tank/entities/fish_traits.h"
#include "tank/entities/roster.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"
#include "tank/rules/scoring.h"

namespace mirt {
namespace {

constexpr float kHungerRateInBossFight = 0.5f;
constexpr float kGunLessonStarvingFactor = 2;  // time to learn the gun
constexpr float kLieOnFloorSeconds = 5.5f;
constexpr float kDriftingSpeed = 0.5f;

float ZenHungerFactor(E_FishId type) {
  if (IsBottomHunter(type)) return 5;
  return type == E_FishId::Goldie || type == E_FishId::Mom ? 1.5f : 1.7f;
}

}  // namespace

void Fish::CalculateTimersHungry(float ratio) {
  // The row is shared by all fish of the kind, whatever their size.
  mFishData->fishChildId = fishChildId;
  mFishData->SetFishType(fishType);
  // A Goldie with a limit of 10 seconds and a ratio of 1 gets 15 in a Zen tank; all three limits
  // stretch alike.
  if (UtilsMirt::isVirtualTank()) ratio *= ZenHungerFactor(fishType);
  hungryTimer = mFishData->hungryTimer_Game * ratio;
  hungryMuchTimer = mFishData->hungryMuchTimer_Game * ratio;
  hungryDeadTimer = mFishData->hungryDeadTimer_Game * ratio;
  // Only death is put off; the fish gets hungry and very hungry at the usual times.
  if (IsGunLesson()) hungryDeadTimer *= kGunLessonStarvingFactor;
  // Kept so that RestoreHungryTimer can return to it if `hungryTimer` is changed for the first
  // meal.
  mFishSaved->hungryTimerOriginal = hungryTimer;
}

void Fish::UpdateHunger() {
  M_EntitySaved& saved = *mEntitySaved;
  // A shield stops the clock, but a fish that is already hungry goes on seeking food below.
  if (!saved.isShielding) {
    const float rate = CurrentRun().isFightingBoss ? kHungerRateInBossFight : 1;
    // During a boss fight 10 seconds add only 5 to the clock.
    saved.timerHungryElapsed += FrameSeconds() * rate;
  }
  if (!saved.isHungry) {
    saved.isHungry = saved.timerHungryElapsed > hungryTimer;
    return;
  }
  if (GB.isCallingUpdate) UpdateFindFood(true);
  UpdateAttack();
}

void Fish::UpdateCheckHungryMuch() {
  M_EntitySaved& saved = *mEntitySaved;
  // The flag lets this happen once per hunger, until DoneEat or ExpressHungry clears it.
  if (saved.isHungryMuch || saved.timerHungryElapsed <= hungryMuchTimer) return;
  saved.isHungryMuch = true;
  // The manager is told even when the Zen option keeps the fish from showing it.
  ManagerGame::instance->InformFishHungryMuch();
  if (!ZenOptions().isEnabledFishNotExpressHungry) ShowHungryMuch();
}

bool Fish::CanEat() const {
  const M_EntitySaved& saved = *mEntitySaved;
  if (saved.isDead || !saved.isHungry || saved.isBeingSwallowed || saved.isCollected) return false;
  return moveId == E_MoveId::Jumpy || moveId == E_MoveId::Jelly || saved.isCompleteAnimation;
}

// For a kind with no meal of its own: the chase ends and nothing is eaten.
bool Fish::NowEat() {
  StopChasingFoodCommon();
  return false;
}

void Fish::StopChasingFoodCommon() {
  switch (moveId) {
    case E_MoveId::Swim:
      return stopChasingFood_Swim();
    case E_MoveId::Go:
      return stopChasingFood_Go();
    case E_MoveId::Jumpy:
      return stopChasingFood_Jumpy();
    case E_MoveId::Jelly:
      return stopChasingFood_Jelly();
    default:
      return;
  }
}

void Fish::FinishMeal() {
  DoneEat();
  UtilsMirt::AddPlayerScore_FishEat(fishType, Position());
  RestoreHungryTimer();
}

void Fish::DoneEat() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.isHungry = saved.isHungryMuch = false;
  saved.timerHungryElapsed = 0;
  ShowFed();
}

void Fish::RestoreHungryTimer() {
  // Only the first meal restores the limit; later ones leave `hungryTimer` alone.
  if (std::exchange(mFishSaved->isFirstTimeEat, false)) {
    hungryTimer = mFishSaved->hungryTimerOriginal;
  }
}

void Fish::DieForced() {
  // One second past the limit is enough for the usual check, which then decides, so whatever it
  // spares is spared here too.
  mEntitySaved->timerHungryElapsed = hungryDeadTimer + 1;
  UpdateCheckHungryToDead();
}

void Fish::UpdateCheckHungryToDead() {
  M_EntitySaved& saved = *mEntitySaved;
  // The first test also keeps a body from dying twice, which would flip it upright again.
  if (saved.isDead || saved.didAttack || mFishSaved->isBoughtForVTTank) return;
  if (saved.timerHungryElapsed <= hungryDeadTimer) return;
  saved.isDead = true;
  // Swimmers float up and out, while the others stay down and fade. The mark tells FixedUpdateDead
  // to start that fade.
  mFishSaved->isMarkedToDie = moveId != E_MoveId::Swim;
  Arrange(GB.fishCurrent_AllDead, *this, false);
  PlaySound(acSound_DieWithBody);
  Die();
  ShowDead();
}

void Fish::Die() {
  M_EntitySaved& saved = *mEntitySaved;
  // A fish that dies while moving sideways faster than 0.5 goes without the upward push for one
  // step of FixedUpdateDead.
  saved.canForceSlowDown |= std::abs(mRigidbody2D->Velocity().x) > kDriftingSpeed;
  saved.speedForceY = RulesRandom().Float(60, 80);
  FlipSkeletonY();
  // The clip's first pose undoes the flip, so blending into it would show the fish turning over.
  const float blendSeconds = std::exchange(skeletonAnimation->blendSeconds, 0);
  SetAnimation(E_AnimationState::Die);
  skeletonAnimation->blendSeconds = blendSeconds;
  ShowBubbleBurst();
}

void Fish::FixedUpdateDead() {
  if (!GB.isCallingUpdateFastest) return;
  if (moveId != E_MoveId::Swim) {
    // Taking the mark away starts a single fade, though this runs again and again.
    if (std::exchange(mFishSaved->isMarkedToDie, false)) StartRoutine(FadeFromFloor());
    return;
  }
  if (!std::exchange(mEntitySaved->canForceSlowDown, false)) Push({0, mEntitySaved->speedForceY});
  if (Position().y > CS::Y_END_GAME) GoneNow();
}

Routine Fish::FadeFromFloor() {
  co_await PlaySeconds(kLieOnFloorSeconds);
  // SaveLife may have revived the fish while it lay there.
  if (mEntitySaved->isDead && !GB.isQuittingFromPaused) GoneNow();
}

void Fish::SaveLife() {
  M_EntitySaved& saved = *mEntitySaved;
  if (!std::exchange(saved.isDead, false)) return;
  // The clock must go back to zero, or the next check of its hunger would kill the fish again.
  DoneEat();
  StopEffectDrop();
  SetAnimationNormal(false);
  Arrange(GB.fishCurrent_AllDead, *this, true);
  // Turns back the flip that Die made, so a kind that overrides one of the two must keep them
  // matched.
  Revive();
  ReleaseFoodReferences();
  saved.timerMove = 0;
  // Whatever was under way at death is dropped: a chase, a bite, a pet's song or lift left set
  // would go on in the revived fish.
  saved.isChasingFood = saved.canEatReally = saved.isCollected = false;
  saved.isFollowingPetDirector = saved.isBeingSwallowed = false;
  saved.isDroppingByPetSing = saved.isPushingUpByPetKeepFishUp = false;
}

void Fish::Revive() { FlipSkeletonY(); }

}  // namespace mirt
