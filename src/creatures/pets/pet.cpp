// How a pet arrives, is saved and leaves, and the small steps that the kinds share.
#include "creatures/pets/pet.h"

#include "core/audio/sound.h"
#include "core/fx/vfx.h"
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "core/utils/delay.h"
#include "core/utils/random.h"
#include "creatures/pets/pet_spawning.h"
#include "creatures/pets/pet_stats.h"
#include "creatures/pets/pet_templates.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/fish.h"
#include "tank/rules/mode.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kWalkerDiveFactor = 10;
constexpr float kStartMargin = 2.5f;  // from the side walls
constexpr float kWalkerStartHeight = 0.5f;

// A pet without an entry counts as having zero stars and gets the first column of its stats.
int StarsOf(E_PetId id) {
  const M_PetInfo* info = GB.PETS_INFO.Find(KeyOf(id));
  return info ? info->stars : 0;
}

// Spread out, so that a level does not open with its pets in a heap.
Vec2 ChooseStart(bool isWalker) {
  const float x = RandomFloat(CS::X_GAME + kStartMargin, CS::X_END_GAME - kStartMargin);
  return {x, isWalker ? CS::Y_GAME + kWalkerStartHeight : RandomFloat(-1.5f, 2)};
}

}  // namespace

Pet::Pet() : EntityFinal(E_EntityType::Pet) { petComp = this; }

void Pet::InitPet(bool isJumpIn, Vec2 position) {
  M_EntitySaved& saved = *mEntitySaved;
  FitToScreen();
  saved.isGettingNearestTarget = true;
  saved.scaleOriginal = Object().Scale().x;
  stateAnimationNext = moveId == E_MoveId::Go ? E_AnimationState::Idle : E_AnimationState::Swim;

  // The numbers come before InitPetXtra because kinds read them there: PetLightning copies
  // finalAttack into its timer.
  UpgradeStar(StarsOf(petId));
  InitPetXtra();
  InitPhysics();
  if (isJumpIn) PlaySound(TemplateOfPet(petId).splash);

  if (IsRestored()) {
    stateAnimation = saved.stateAnimation;
    positionDestination = {mPetSaved->xDestination, mPetSaved->yDestination};
    Object().SetPosition({saved.x, saved.y});
  } else {
    Object().SetPosition(Arrive(isJumpIn, position));
    // The list of chosen pets may be stored before the tank is.
    SaveState();
  }
}

Vec2 Pet::Arrive(bool isJumpIn, Vec2 position) {
  // This must be set first, since StartSpawning multiplies it for a walker.
  mEntitySaved->speedForceY = -RandomFloat(400, 500);
  if (isJumpIn) return JumpIn();

  const bool isWalker = moveId == E_MoveId::Go;
  if (position != kAnywhere) {
    // A walker put at a given place gets a short spawning phase without the stronger dive of
    // StartSpawning. A swimmer is free at once.
    mEntitySaved->isSpawning = isWalker;
    mEntitySaved->timerSpawning = isWalker ? kSettleSeconds : 0;
    return position;
  }
  // A swimmer placed at random has no spawning phase.
  if (isWalker) StartSpawning(RandomFloat(2, 3));
  return ChooseStart(isWalker);
}

Vec2 Pet::JumpIn() {
  M_EntitySaved& saved = *mEntitySaved;
  const bool isWalker = moveId == E_MoveId::Go;
  StartSpawning(isWalker ? RandomFloat(3.5f, 4.5f) : RandomFloat(3, 4));
  saved.isGoingLeft = RulesRandom().Chance(0.5f);
  saved.speedForceX = isWalker ? 0 : RandomFloat(50, 100);
  saved.speedMin = RandomFloat(0.2f, 0.6f);
  return {RandomFloat(-0.5f, 0.5f), GB.yTopAbove};
}

void Pet::StartSpawning(float seconds) {
  M_EntitySaved& saved = *mEntitySaved;
  saved.isSpawning = true;
  saved.timerSpawning = seconds;
  // A force of -450 with a gravity scale of 0.5 becomes -450 * 10 * 0.5 = -2250.
  if (moveId == E_MoveId::Go) saved.speedForceY *= kWalkerDiveFactor * mRigidbody2D->GravityScale();
}

// `stars` indexes the stat arrays directly, so it must lie within them. Timers that are already
// running keep their old values; the new numbers count from the next start.
void Pet::UpgradeStar(int stars) {
  const PetStats& stats = StatsOfPet(petId);
  finalVelocityMax = stats.velocityMax[stars];
  finalSpeed = stats.speed[stars];
  finalRest = stats.rest[stars] * (UtilsMirt::isVirtualTank() ? stats.zenRestFactor : 1);
  finalAttack = stats.attack[stars];
  speedForceXOriginal = stats.wanderForce[stars];
  speedMaxOriginal = stats.wanderSpeed[stars];
}

void Pet::StartXtraBase() {
  MeasureRig();
  // A kind that works on bosses must have set foodGroup by now, as PetAttackLamp does in
  // InitPetXtra.
  if (foodGroup == E_FoodGroup::Boss) DrawInFrontOfBosses();
  InitAnimation();
}

// A boss would hide it just when it is at work. Among themselves the pets keep their order.
void Pet::DrawInFrontOfBosses() {
  // If the boss maximum were 100, depths 3 and 7 would become 100.03 and 100.07: both in front of
  // the bosses, in the same order.
  const float rank = Object().Depth() / CS::Z_ORDER_BOSS_MAX;
  skeletonAnimation->Object().SetDepth(CS::Z_ORDER_BOSS_MAX + rank);
}

void Pet::initMaterial() {
  // One that was saved in its very first frame has no clip to go on with.
  if (IsRestored() && stateAnimation != E_AnimationState::None) {
    ResumeAnimation();
    return ResumeWork();
  }
  mEntitySaved->isSpawning ? SetAnimationNormal(false) : InitMove(true);
  if (!IsNoTurnGfx()) CheckTurn();
}

void Pet::SaveVTTank(bool isQuitGame) {
  // Until its second frame a restored pet does not show the clip that its record names.
  const float clipTime = mEntitySaved->skeletonAnimation_AnimationTime;
  SaveState();
  if (counter < 2) mEntitySaved->skeletonAnimation_AnimationTime = clipTime;
  // Once set, the mark survives later saves that do not quit the game.
  mEntitySaved->isInited |= isQuitGame;
}

void Pet::DestroyManually() {
  // A second call ends here, so the work is abandoned and the pet taken off the run only once.
  if (Object().IsDoomed()) return;
  // This comes first, while the pet still has its handles and record. The lamp uses it to put out
  // its light and release the bosses that follow it.
  AbandonWork();
  UtilsMirt::ArrangePet(*this, true);
  Object().Destroy();
}

// `forced` is ignored; the clip is the one in stateAnimationNext.
void Pet::SetAnimationNormal(bool isWaitForLastAnimation, E_AnimationState /*forced*/) {
  SetAnimation(stateAnimationNext,
               {.isLoop = true, .isWaitForLastAnimation = isWaitForLastAnimation});
}

// The clip does not wait for the last one. Its events then lead to NowAct and DoneAct, provided
// that no other clip has taken its place.
void Pet::StartAction(E_AnimationState action) {
  SetAnimationTimeScale(CS::SPEED_ANIMATION_PET_DEFAULT);
  SetAnimation(action, {.next = stateAnimationNext});
}

void Pet::StartResting(float seconds) {
  mEntitySaved->isResting = true;
  mEntitySaved->timerResting = seconds;
}

// A resting pet skips its normal physics step, while one that cools down goes on moving. Nothing
// in Pet counts this timer, so a kind that starts it must also call CountCoolDown in each step.
void Pet::StartCoolDown() {
  mEntitySaved->isUnattackable = true;
  mPetSaved->timerUnattackable = finalRest;
}

bool Pet::CountCoolDown() {
  return RunsOut(mEntitySaved->isUnattackable, mPetSaved->timerUnattackable);
}

void Pet::StartChasing(Entity& target) {
  targetTransform = target;
  scriptTarget_AsFish = target.fishComp;
  // This flag makes the pet busy, so its steps go to FixedUpdate_Working instead of
  // FixedUpdateFree.
  mEntitySaved->isChasingFood = true;
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  CalculateProperty_Speed__MoveSwim(true);
}

void Pet::PlaySoundLater(Sound sound, float seconds) {
  DoDelay(*this, seconds, [sound] { PlaySound(sound); });
}

void Pet::ShowLoopingVfx(Handle<SceneObject>& vfx, EffectName effect, SceneObject& parent,
                         float scale, Vec2 offset) {
  // An effect that exists is just started again, and the other arguments are not looked at. To
  // change its size or place, the handle must be empty.
  if (vfx) return UtilsMirt::StartVfx(vfx);
  // For a pet of scale 0.5 this is 2: an offset of -1.1 is stored as -2.2, which the pet's scale
  // brings back to -1.1.
  const float toWorld = 1 / TemplateOfPet(petId).scale;
  vfx = AttachVfx(effect, parent, offset * toWorld, scale * toWorld);
}

}  // namespace mirt
