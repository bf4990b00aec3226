#pragma once

#include "core/state/creature_records.h"
#include "engine/assets/asset_name.h"
#include "tank/entities/entity_final.h"

namespace mirt {

// A companion with one ability. Nothing can hurt it. It wanders, does its work and rests after it;
// a kind says what the work is.
class Pet : public EntityFinal {
 public:
  void InitPet(bool isJumpIn, Vec2 position);
  // Takes the kind's numbers for that many stars, at once.
  virtual void UpgradeStar(int stars);
  void SaveVTTank(bool isQuitGame);
  // Lets go of whatever it holds, and leaves the tank and the run.
  void DestroyManually() override;
  void SetAnimationNormal(bool isWaitForLastAnimation,
                          E_AnimationState forced = E_AnimationState::None) override;
  // A boss has entered the tank.
  virtual void PrepareForWave() {}

  // Contacts of its two triggers.
  bool IsReadyForContacts() const { return IsReadyToMove() && !mEntitySaved->isSpawning; }
  virtual void WeaponEnter(Collider& /*other*/) {}
  virtual void WeaponStay(Collider& /*other*/) {}
  virtual void AttackAreaStay(Collider& /*other*/) {}

  std::shared_ptr<M_PetSaved> mPetSaved;
  Handle<Collider> colliderWeapon;
  Handle<SceneObject> transformParentVfx;  // its mouth or its tip, which turns with it

 protected:
  Pet();

  // Once it has its record and its numbers.
  virtual void InitPetXtra() {}
  // On a restored pet's second frame: brings back what the record does not hold.
  virtual void ResumeWork() {}
  // Before it leaves a tank that goes on without it.
  virtual void AbandonWork() {}

  // Every frame.
  virtual void Update_Working() { Wander(); }
  // Every physics step that it does not rest: the first while it is free to wander, the second
  // while it chases, runs, sings, swallows or shines.
  virtual void FixedUpdateFree() { FixedUpdateMove(); }
  virtual void FixedUpdate_Working();
  virtual void DoneResting();
  virtual bool CanTurn() const { return true; }

  // The moment at which a one-shot clip has its effect, and the clip's end.
  virtual void NowAct(E_AnimationState /*action*/) {}
  virtual void DoneAct(E_AnimationState /*action*/) {}
  void HandleAnimationState_Event(std::string_view event) override;

  void Wander();
  // Plays a one-shot clip at its own pace, whatever was playing.
  void StartAction(E_AnimationState action);
  void StartResting(float seconds);
  void StartCoolDown();
  // True in the step in which the cool-down ends.
  bool CountCoolDown();
  void StartChasing(Entity& target);
  void PlaySoundLater(Sound sound, float seconds);
  // Starts a looping effect on `parent`, making it the first time. The pet's own scale does not
  // change the effect's size.
  void ShowLoopingVfx(Handle<SceneObject>& vfx, EffectName effect, SceneObject& parent,
                      float scale = 1, Vec2 offset = {});

 private:
  void StartXtraBase() override;
  void DrawInFrontOfBosses();
  void initMaterial() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  Vec2 Arrive(bool isJumpIn, Vec2 position);
  Vec2 JumpIn();
  void StartSpawning(float seconds);
  bool IsBusy() const;
  void FixedUpdateResting();
};

}  // namespace mirt
