/*
 * Gives a fish its identity, place, size and clip, and takes it out of the tank at the end.
 * `InitFish` fills the record for a new fish or reads it for a restored one, and needs the record
 * to be bound first. The start hooks then set size, hunger and drops, and on the second frame
 * `initMaterial` either begins a first leg or rebuilds the look of the saved state. Values kept
 * both in the record and in a field, such as `fishChildId`, are written together.
 */
#include "tank/entities/fish.h"

#include "core/audio/sound.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/display_copies.h"
#include "tank/entities/fish_traits.h"
#include "tank/entities/name_fish.h"
#include "tank/entities/roster.h"
#include "tank/entities/spawning.h"
#include "tank/entities/targeting.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr float kFirstHungerSeconds = 1;
constexpr float kGrowSeconds = 0.3f;

float ScaleOfSize(E_FishChildId size) {
  return BySize(size, CS::SCALE_FISH_SMALL, CS::SCALE_FISH_MEDIUM, CS::SCALE_FISH_DEFAULT);
}

}  // namespace

Fish::Fish() : EntityFinal(E_EntityType::Fish) { fishComp = this; }

void Fish::InitFish(E_FishId id, bool isJumpIn, Vec2 position) {
  mFishSaved->fishId = fishId = id;
  mFishData = CS::DATA_FISH.At(id);
  fishType = mFishData->fishType;
  if (IsRestored()) {
    stateAnimation = mEntitySaved->stateAnimation;
  } else {
    const bool isJelly = fishType == E_FishId::Jelly;
    mFishSaved->fishChildId = isJelly ? E_FishChildId::None : E_FishChildId::Small;
    mFishSaved->isActive = true;
    mEntitySaved->isGettingNearestTarget = true;
    mEntitySaved->scaleOriginal = CS::SCALE_FISH_DEFAULT;
  }
  // Read back from the record after both branches, so new and restored fish take the same path
  // from here on.
  fishChildId = mFishSaved->fishChildId;
  if (mFishSaved->isBoughtForVTTank) InitVTTank();

  InitFishXtra();
  InitPhysics();
  ShowHideNameFish(true);
  foodsCurrent = FoodListOf(fishType);
  UtilsMirt::InitEffects(fishId, mRenderer->look);
  FollowEvilInTrigger();
  Arrive(isJumpIn, position);
}

// A saved next state wins over `state`, which fills in for a new fish or an empty record. A
// restored fish without a current state also takes `state` as the one it is in.
void Fish::SetFirstAnimation(E_AnimationState state) {
  M_EntitySaved& saved = *mEntitySaved;
  if (!IsRestored() || saved.stateAnimationNext == E_AnimationState::None) {
    saved.stateAnimationNext = state;
  }
  stateAnimationNext = saved.stateAnimationNext;
  if (IsRestored() && saved.stateAnimation == E_AnimationState::None) {
    saved.stateAnimation = stateAnimation = state;
  }
}

void Fish::Arrive(bool isJumpIn, Vec2 position) {
  M_EntitySaved& saved = *mEntitySaved;
  Random& random = RulesRandom();
  if (isJumpIn) PlaySound(TraitsOf(fishType).splash);
  if (IsRestored()) {
    positionStart = {saved.x, saved.y};
  } else {
    // A walker counts as spawning even without a jump, since it may first have to sink to the
    // floor.
    saved.isSpawning = isJumpIn || moveId == E_MoveId::Go;
    if (saved.isSpawning) {
      saved.timerSpawning =
          moveId == E_MoveId::Swim ? random.Float(2, 3) : random.Float(3.5f, 4.5f);
    }
    // Sets the direction and forces that `FixedUpdateMove_Spawn` later spends in one impulse.
    if (isJumpIn) JumpIn();
    positionStart =
        isJumpIn ? Vec2{random.Float(-0.5f, 0.5f), GB.yTopAbove} : ChoosePosition(position);
  }
  Object().SetPosition(positionStart);
}

void Fish::JumpIn() {
  M_EntitySaved& saved = *mEntitySaved;
  Random& random = RulesRandom();
  saved.isGoingLeft = random.Chance(0.5f);
  saved.speedForceX = random.Float(50, 100);
  // Negative is down, into the tank.
  saved.speedForceY = -random.Float(400, 500);
  // The sideways speed below which a swimmer's arrival counts as over.
  saved.speedMin = random.Float(0.2f, 0.6f);
}

void Fish::CalculateSize(bool isAnimated) {
  const bool eatsPellets = fishType == E_FishId::Goldie || fishType == E_FishId::Mom;
  if (eatsPellets) yPlusChasingTarget = CS::Y_PLUS_CHASING_TARGET_LARGE;
  // Goldie and Mom take their scale from their growth stage; the rest keep the one in the record.
  Resize(eatsPellets ? ScaleOfSize(fishChildId) : mEntitySaved->scaleOriginal, isAnimated);
}

void Fish::Resize(float scale, bool isAnimated) {
  // A scale of zero or less is ignored and the present size stays.
  if (scale <= 0) return;
  // Stored before the tween, so a save during the growth already holds the final size.
  mEntitySaved->scaleOriginal = scale;
  if (!isAnimated) return Object().SetScale(scale);
  // Measured at the end because the curve overshoots on its way. The immediate path above does not
  // measure; at the start `StartXtraBase` does so.
  tween::Scale(Object(), scale, kGrowSeconds).Curve(Ease::OutBack).Then(*this, &Fish::MeasureRig);
}

void Fish::StartXtraBase() {
  // Relies on `CalculateSize` having run just before, as `OnStart` sees to.
  MeasureRig();
  StartXtra();
  InitAnimation();
}

void Fish::FinalizeData() {
  CalculateTimersHungry(1);
  CalculateDrop();
}

void Fish::LastWork() {
  if (IsRestored() || IsUrchin(fishType)) return;
  mFishSaved->isFirstTimeEat = true;
  // Runs after `FinalizeData`, so this one second is the value that stands and a new fish soon
  // looks for food.
  hungryTimer = kFirstHungerSeconds;
}

void Fish::initMaterial() { IsRestored() ? Resume() : Begin(); }

void Fish::Begin() {
  // A newcomer gets just its clip here. Its first leg starts when `FixedUpdateMove_Spawn` ends the
  // arrival.
  if (mEntitySaved->isSpawning) {
    SetAnimationNormal(false);
  } else {
    InitMove(true);
  }
  CheckTurn();
  if (fishId == E_FishId::Goldie) CheckFollowPetDirector();
}

// Tweens and effects are not saved themselves, only flags and timers for them, so they are started
// anew from those.
void Fish::Resume() {
  const M_EntitySaved& saved = *mEntitySaved;
  ResumeAnimation();
  if (mFishSaved->isTweening_Glow_StarAffected && !saved.isDead) ShowStarGlow();
  if (mFishSaved->isTweening_HungryMuch) ShowHungryMuch();
  if (mFishSaved->isTweening_Dead) mRenderer->look.saturation = 0;

  if (saved.isDead) {
    // One that died with its shield still up is removed at once, and nothing more is restored.
    if (saved.isShielding) return DestroyManually();
    mFishSaved->isMarkedToDie = moveId != E_MoveId::Swim;
    if (fishType == E_FishId::Jelly) Die();
  }
  if (saved.timerShielding > 0) ShowVfxShielding();
  if (saved.timerEvil > 0) ShowVfxEvil();
  if (!mFishSaved->isActive) Object().SetActive(false);
}

void Fish::ChangeChildId(E_FishChildId size) {
  // Set before `FinalizeData`, so that hunger and drops are worked out with the new stage. The
  // scale does not change here; that takes a call of `CalculateSize`.
  mFishSaved->fishChildId = fishChildId = size;
  if (fishType != E_FishId::Jelly) FinalizeData();
  const bool canGlow = fishType == E_FishId::Goldie || fishType == E_FishId::Piranha;
  if (canGlow && size == E_FishChildId::Star) ShowStarGlow();
  if (nameFish_) nameFish_->CalculateCoordNameFish(size);
}

void Fish::SetAnimationNormal(bool isWaitForLastAnimation, E_AnimationState /*forced*/) {
  E_AnimationState state = E_AnimationState::Swim;
  // A walker loops whatever state is due next, so `stateAnimationNext` must be set before this.
  if (moveId == E_MoveId::Go) state = stateAnimationNext;
  if (moveId == E_MoveId::Jumpy) state = E_AnimationState::Idle;
  SetAnimation(state, {.isLoop = true, .isWaitForLastAnimation = isWaitForLastAnimation});
}

void Fish::SaveVTTank(bool isQuitGame) {
  SaveState();
  if (isQuitGame) {
    // Marks the record so that `IsRestored` holds when it is bound again as not new.
    mEntitySaved->isInited = true;
  } else {
    DestroyManually();
  }
}

void Fish::DestroyManually() {
  // A second call would lower the food count again and repeat the sound and the blood.
  if (Object().IsDoomed()) return;
  // Position and collider are still read further down, so the object has to outlast this call.
  Object().Destroy();
  ManagerGame& game = *ManagerGame::instance;
  if (nameFish_) {
    std::erase(game.listNameFish, nameFish_.Get());
    nameFish_->Object().Destroy();
  }
  UtilsMirt::ArrangeFish(*this, true);
  // Tested after `ArrangeFish` has dealt with this fish. An empty list fails the stage, except in
  // the virtual tank.
  if (!UtilsMirt::isVirtualTank() && GB.fishCurrent_All.empty()) game.ShowStageFailed();

  // A fish that left over the top goes without sound or blood.
  const bool hasFloatedAway = Position().y > CS::Y_END_GAME;
  if (!hasFloatedAway) {
    PlaySound(acSound_DieLostBody);
    UtilsMirt::ShowVfxExplosionBlood(Centre(), BloodScale(fishType, fishChildId));
  }
  if (mFishSaved->isFoodForVTTank) --CurrentRun().quantityFoodFishByUserVTTank;
}

// Falls back to the object's position when there is no collider.
Vec2 Fish::Centre() const { return mCollider2D ? mCollider2D->Bounds().Centre() : Position(); }

}  // namespace mirt
