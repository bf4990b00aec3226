#pragma once

#include "core/state/creature_records.h"
#include "engine/animation/tween.h"
#include "tank/entities/entity_final.h"

namespace mirt {

class NameFish;
struct M_FishData;

// Every fish: it gets hungry, eats, drops coins and dies. A kind says what it eats and how.
class Fish : public EntityFinal {
 public:
  // Arriving, saving and leaving (fish.cpp).
  void InitFish(E_FishId id, bool isJumpIn, Vec2 position);
  // With `isQuitGame` false it also leaves the tank.
  void SaveVTTank(bool isQuitGame);
  // The one way out of the tank.
  void DestroyManually() override;
  void ChangeChildId(E_FishChildId size);
  // The middle of its body; its origin is at the belly.
  Vec2 Centre() const;
  void SetAnimationNormal(bool isWaitForLastAnimation,
                          E_AnimationState forced = E_AnimationState::None) override;

  // Hunger and death (fish_hunger.cpp).
  virtual bool CanEat() const;
  // On the "now-eat" event. True when it made a meal.
  virtual bool NowEat();
  // What every meal ends with: `DoneEat`, the score and `RestoreHungryTimer`.
  void FinishMeal();
  void DoneEat();
  void RestoreHungryTimer();
  void CalculateTimersHungry(float ratio);
  void StopChasingFoodCommon();
  virtual void ReleaseFood_NotEaten() {}
  virtual void GrowUp() {}
  // Spares a bought Zen fish, and one that is in the middle of an attack.
  void DieForced();
  virtual void DieWithReward() {}
  void SaveLife();

  // Drops (fish_drops.cpp).
  bool IsValidToDrop() const;
  void StartDroppingByPetSing();

  // What pets and bosses do to it (fish_status.cpp).
  void StartEvil();
  // The layer of its trigger while it is not evil.
  virtual int TriggerLayer() const;
  // Dies when `other` is evil and this fish is not.
  void CollideCommon(const Fish* other);
  void CheckFollowPetDirector();
  void CalculatePositionDestinationPetDirector();

  // The Zen tank (fish_zen.cpp).
  void ShowHideNameFish(bool isInit);
  void ProcessNextDayVTTank();
  // Counts a meal of today. When that makes it grow, it also drops four coins and returns true.
  bool EatVTTank();
  void ExpressHungry();
  void DontExpressHungry();
  void DontDropMoney();

  std::shared_ptr<M_FishSaved> mFishSaved;
  std::shared_ptr<M_FishData> mFishData;
  E_FishChildId fishChildId = E_FishChildId::Small;
  bool isBeingShotByBottle = false;  // a Booling has reserved it
  // Seconds from a meal.
  float hungryTimer = 0;
  float hungryMuchTimer = 0;
  float hungryDeadTimer = 0;

 protected:
  Fish();

  // Once it has its records: the kind's movement, food group and numbers.
  virtual void InitFishXtra() = 0;
  // The state that it rests in, unless it was restored in another.
  void SetFirstAnimation(E_AnimationState state);
  virtual void StartXtra() {}
  // Takes the scale in `scaleOriginal`, which for a new fish is `CS::SCALE_FISH_DEFAULT`.
  void CalculateSize(bool isAnimated) override;
  void Resize(float scale, bool isAnimated);

  // Every frame while it is hungry.
  virtual void UpdateAttack() {}
  // Contacts of its trigger. The last two see to the teleports.
  virtual void OnChildContactStay(Collider& /*other*/) {}
  virtual void OnChildContactEnter(Collider& other);
  virtual void OnChildContactExit(Collider& other);

  // How it looks when it dies, and when it is brought back.
  virtual void Die();
  virtual void Revive();
  virtual void ShowVfxEvil() {}
  virtual void ShowVfxShielding() {}
  void ShowBubbleBurst() const;
  // Both by its present size.
  void PlaySoundEat() const;
  void ShowGrowth() const;

  void initMaterial() override;
  void HandleAnimationState_Event(std::string_view event) override;
  void HandleAnimationState_Complete() override;

  Handle<SceneObject> goVfxShield;
  Handle<SceneObject> goVfxEvil;

 private:
  void FollowEvilInTrigger();
  void StartXtraBase() override;
  void FinalizeData() override;
  void LastWork() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

  void JumpIn();
  void Arrive(bool isJumpIn, Vec2 position);
  void Resume();
  void Begin();
  void Roll();
  void PassThrough(SceneObject& teleport);

  void UpdateHunger();
  void UpdateCheckHungryMuch();
  void UpdateCheckHungryToDead();
  void FixedUpdateDead();
  Routine FadeFromFloor();

  void CalculateDrop();
  void UpdateDropMoney();
  Routine GonnaDrop();

  void UpdateHeldTimers();
  void UpdateAuras();
  void FixedUpdatePushedUp();
  void FixedUpdateMove_SwimFollowPetDirector();

  void InitVTTank();

  // Its colours (fish_look.cpp).
  void ShowFed();
  void ShowHungryMuch();
  void ShowDead();
  void ShowStarGlow();
  void ShowEffectDrop();
  void StopEffectDrop() override;
  Tween FadeSaturation(float to, float seconds);
  Tween FadeBrightness(float to, float seconds);

  Tween saturation_;
  Tween brightness_;
  Handle<NameFish> nameFish_;
  int indexTimesFedPerDay_ = 0;
  Handle<SceneObject> teleportCurrent_;  // the one it entered, until it has left the other
};

}  // namespace mirt
