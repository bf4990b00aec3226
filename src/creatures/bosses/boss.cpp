/*
 * Brings a boss into the tank, steps it while it lives and answers the player's press. InitBoss
 * must run before StartXtraBase, because it works out the healthMax that the health bar is built
 * with. After that OnFrame advances looks, status effects and attack timers, while OnPhysicsStep
 * applies the forces that move the body. Both read the flags in mEntitySaved and mBossSaved, so
 * spawning, death, ice and the lamp each switch off their own part of a step. Those two records
 * are also what a restored boss resumes from.
 */
#include "creatures/bosses/boss.h"

#include <ranges>

#include "core/audio/sound.h"
#include "core/state/cs_tank.h"
#include "core/utils/random.h"
#include "creatures/bosses/boss_kinds.h"
#include "creatures/bosses/health_bar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/layers.h"
#include "tank/entities/roster.h"
#include "tank/input/food_drop.h"
#include "tank/rules/difficulty.h"

namespace mirt {
namespace {

using enum E_AnimationState;

constexpr float kSwimmerSpawnSeconds = 2.8f;
constexpr float kDragAtSpawn = 4;
constexpr float kSwimmerTapForce = 70;
constexpr float kWalkerTapForce = 700;
constexpr int kTapsToLoseTarget = 4;

}  // namespace

Boss::Boss() : EntityFinal(E_EntityType::Boss) {
  bossComp = this;
  foodGroup = E_FoodGroup::Fish;
  // Points at the tank's own list, not a copy, so the hunt sees fish come and go. A kind with
  // another diet points it elsewhere.
  foodsCurrent = &GB.fishCurrent_All;
  dragAtSpawn = kDragAtSpawn;
}

const BossKind& Boss::Kind() const { return KindOfBoss(bossId); }

// The height grows with the scale: at scale 1.5 the feet are 1.5 units below the position.
Vec2 Boss::Feet() const { return Position() - Vec2{0, kWalkerHeight * Object().Scale().y}; }

void Boss::InitBoss(bool isJumpIn, Vec2 position) {
  FitToScreen();
  InitBossXtra();
  // Has to precede FirstWait below, which draws between the two bounds set here.
  CalculateDifficulty();
  InitPhysics();

  if (IsRestored()) {
    positionStart = {mEntitySaved->x, mEntitySaved->y};
  } else {
    mBossSaved->timerGonnaAttack = FirstWait();
    if (isJumpIn) {
      JumpIn();
    } else {
      positionStart = ChoosePosition(position);
    }
  }
  mRigidbody2D->SetPosition(positionStart);
}

void Boss::InitBossXtra() {
  // Worked out again even for a restored boss, since the record keeps only the current health.
  healthMax = UtilsMirt::CalculateHealthBoss(bossId, GB.modeGame, GB.levelId);
  if (!IsRestored()) {
    mBossSaved->health = healthMax;
    mEntitySaved->stateAnimationNext = Idle;
    if (Kind().tactic != Tactic::Hunts) CalculateCountAttackMax();
  }
  stateAnimation = mEntitySaved->stateAnimation;
  stateAnimationNext = mEntitySaved->stateAnimationNext;
}

// The factors scale the kind's own pace. With a timer factor of 0.8, waits of 2 to 4 seconds
// become 1.6 to 3.2; with a speed factor of 1.25, a force of 800 becomes 1000. An override should
// call this first and then adjust the results, as its return value is the level count.
int Boss::CalculateDifficulty() {
  const auto [levelsPastFirst, speedFactor, timerFactor] =
      UtilsMirt::DifficultyOfBoss(Kind().firstLevel);
  const BossPace& pace = Kind().pace;
  timerGonnaAttackOriginLower = pace.attackLower * timerFactor;
  timerGonnaAttackOriginUpper = pace.attackUpper * timerFactor;
  timerRestingOriginShort = pace.rest * timerFactor;
  finalVelocityMax = pace.velocityMax * speedFactor;
  finalSpeed = pace.force * speedFactor;
  enableMoreAttackTypes = levelsPastFirst > 0;
  return levelsPastFirst;
}

void Boss::JumpIn() {
  M_EntitySaved& saved = *mEntitySaved;
  const bool isWalker = moveId == E_MoveId::Go;
  saved.isSpawning = true;
  saved.timerSpawning = isWalker ? CS::TIMER_SPAWNING_BOSS_MAX : kSwimmerSpawnSeconds;
  saved.isGoingLeft = RulesRandom().Chance(0.5f);
  saved.speedForceX = RandomFloat(50, 100);
  // Negative, so the push is downwards from the start above the top.
  saved.speedForceY = -(isWalker ? RandomFloat(1200, 1400) : RandomFloat(400, 500));
  saved.speedMin = RandomFloat(0.2f, 0.6f);
  positionStart = {RandomFloat(-0.5f, 0.5f), GB.yTopAbove};
  PlaySound(acSound_JumpWaterEvil);
}

void Boss::StartXtraBase() {
  MeasureRig();
  InitAnimation();
  // A record can be saved between death and removal. Such a boss is taken out here, before a
  // health bar is made for it.
  if (mEntitySaved->isDead) return DieNowNow(true);

  healthBar_ = BuildHealthBar(Object(), Kind().shape.barHeight, healthMax, mBossSaved->health);
  HealthWasChanged.Connect(*healthBar_, &HealthBar::Show);
  // A full step, so effects carried over in a record show at once instead of growing over
  // kLookSeconds.
  UpdateLook(kAtOnce);
}

void Boss::initMaterial() {
  if (IsRestored()) {
    ResumeAnimation();
    // A record holds no target.
    if (mBossSaved->isFollowingPetAttackLamp) StartFollowingPetAttackLamp();
    return;
  }
  CheckTurn();
  if (mEntitySaved->isSpawning) {
    SetAnimationNormal(false);
  } else if (!mEntitySaved->isAttacking && !mEntitySaved->isDead) {
    InitMove(true);
  }
}

void Boss::SaveVTTank(bool isQuitGame) {
  SaveState();
  if (isQuitGame) mEntitySaved->isInited = true;
}

void Boss::OnFrame() {
  UpdateXtra();
  const M_EntitySaved& saved = *mEntitySaved;
  // Poison counts frames, so the frames of a pause must not get that far.
  if (saved.isSpawning || FrameSeconds() == 0) return;
  // The share of a full change that this frame may make: a frame of 0.02 seconds gives 0.1, so an
  // effect needs ten of them to show completely. It comes before the death check so that a
  // corpse's look goes on changing.
  UpdateLook(FrameSeconds() / kLookSeconds);
  if (saved.isDead) return;

  UpdateStatus();
  // Asked again because UpdateStatus may just have killed it, and a dead boss must not start an
  // attack.
  if (saved.isDead) return;
  if (mBossSaved->isFrozen) return UpdateFrozen();
  // The attack timers stand still while it follows the lamp, and in ice, where the line above has
  // already returned.
  if (!mBossSaved->isFollowingPetAttackLamp) UpdateAttackTimers();
  UpdateMove();
}

void Boss::UpdateMove() {
  if (!mEntitySaved->isChasingFood) return UpdateMove_Swim_Go();
  // A lunging kind must leave its idle pose to chase. When the next state is Idle too,
  // InitMove_Swim(false) picks Swim without a draw.
  if (Kind().lunges && stateAnimation == Idle) InitMove_Swim(false);
}

bool Boss::IsStandingStill() const {
  return mEntitySaved->isAttacking || (Kind().lunges && mEntitySaved->isResting);
}

void Boss::OnPhysicsStep() {
  if (!IsReadyToMove() || mEntitySaved->isDead) return;
  if (mEntitySaved->isSpawning) return FixedUpdateMove_Spawn();

  M_BossSaved& saved = *mBossSaved;
  if (saved.isThrowed) {
    // Counts physics steps, not seconds. From 3 it goes 2, 1, 0, -1, and the step that clears the
    // flag returns as well, so four steps pass without steering.
    saved.isThrowed = --saved.timerThrowed >= 0;
    return;
  }
  // Even in ice it can be pushed, and it would slide out of the player's reach.
  KeepBelowTop();
  if (saved.isFrozen || IsStandingStill()) return;
  FixedUpdateMove();
  if (GB.isCallingUpdateFastest && Kind().turns) FixedUpdateTurn_NonAnim();
}

// It never idles for two legs in a row.
void Boss::InitMove_Swim(bool isInit) {
  // The first leg is always Idle. After an idle leg Swim is certain; after a swimming one the odds
  // are even.
  const bool willSwim = !isInit && (stateAnimationNext == Idle || RulesRandom().Chance(0.5f));
  const E_AnimationState state = willSwim ? Swim : Idle;
  SetAnimation(state, {.isLoop = true, .next = state});
  EntityFinal::InitMove_Swim(isInit);
}

void Boss::SetAnimationNormal(bool isWaitForLastAnimation, E_AnimationState forced) {
  SetAnimation(forced == None ? stateAnimationNext : forced,
               {.isLoop = true, .isWaitForLastAnimation = isWaitForLastAnimation});
}

// The press is the tank's too, but once: not again for a second boss under the finger, nor for
// the tank when the boss cannot be hurt or dies of the press.
void Boss::OnPointerDown(const PointerEvent&) {
  if (!UtilsMirt::IsValidBoss(this)) return;
  if (!std::exchange(GB.didHandlePointDown, true)) UtilsMirt::ProcessTouchOnBg();
  M_BossSaved& saved = *mBossSaved;
  if (saved.isFearing) SufferAttackOf(E_PetId::AttackGhost);
  // Checked after the fear damage above, which may have killed it.
  if (mEntitySaved->isDead || saved.isInvincible) return;

  // Three presses only push it. The fourth also makes it drop its target and switch between
  // seeking the nearest one and not.
  if (++saved.countHitByUserTap >= kTapsToLoseTarget) {
    saved.countHitByUserTap = 0;
    ReleaseFoodReferences();
    mEntitySaved->isGettingNearestTarget = !mEntitySaved->isGettingNearestTarget;
  }
  PointerPressed();

  const Vec2 away = Normalized(Position() - GB.camera->ScreenToWorld(GB.pointerDownEventData));
  // The direction has length 1, so a swimmer gets the same push wherever it is pressed. A walker
  // gets only the sideways share: about 495 of 700 for a press at 45 degrees, and almost nothing
  // for one straight below its centre.
  mRigidbody2D->AddForce(moveId == E_MoveId::Go ? Vec2{away.x * kWalkerTapForce, 0}
                                                : away * kSwimmerTapForce);
}

Boss* BossOfWeakness(const Collider& collider) {
  return collider.Layer() == layer::kTriggerWeakness ? collider.Object().GetAbove<Boss>() : nullptr;
}

std::vector<Boss*> ValidBosses() {
  std::vector<Boss*> bosses;
  for (const Entity* entry : GB.bossCurrent | std::views::reverse) {
    // Entries can be null, and one without a boss component fails IsValidBoss.
    if (entry && UtilsMirt::IsValidBoss(entry->bossComp)) bosses.push_back(entry->bossComp);
  }
  return bosses;
}

bool UtilsMirt::IsValidBoss(const Boss* boss) {
  return boss && !boss->mEntitySaved->isSpawning && !boss->mEntitySaved->isDead;
}

}  // namespace mirt
