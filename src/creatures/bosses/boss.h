#pragma once

#include <memory>
#include <vector>

#include "core/state/creature_records.h"
#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "tank/entities/entity_final.h"

namespace mirt {

class HealthBar;
struct BossKind;

// The monster of a wave. It drops in, hunts the fish, and dies to the gun and the pets. A kind adds
// its own attacks; its numbers and its shapes are a row of `KindOfBoss`.
class Boss : public EntityFinal, public PointerReceiver {
 public:
  // Arriving, moving and saving (boss.cpp).
  // Once it has its record. A restored boss takes up where it was, whatever the arguments.
  void InitBoss(bool isJumpIn, Vec2 position);
  void SaveVTTank(bool isQuitGame);
  // Shows a beginner where to tap.
  virtual void Guide() {}
  void InitMove_Swim(bool isInit) override;
  void SetAnimationNormal(bool isWaitForLastAnimation,
                          E_AnimationState forced = E_AnimationState::None) override;
  void OnPointerDown(const PointerEvent& event) override;

  // What pets and bullets do to it (boss_status.cpp).
  void StartFear();
  void StartPoisonous();
  void StartThrowed();
  void DamageByPetAttackFrozen(float seconds);
  void DamageByPetAttackFire(int amount);
  void StartFollowingPetAttackLamp();
  void StopFollowingPetAttackLamp();

  // Attacking (boss_attack.cpp).
  void AttackReally(bool isFirstAttack);
  void AttackAreaStay(Collider& other);
  void WeaponStay(Collider& other);

  // Health and death (boss_death.cpp).
  // Gives the new health. Damage goes through `MinusHealth_BossDamage_ByAmount` instead.
  int AddHealth(int amount);
  // Leaves the tank at once, with no explosion and no reward.
  void DieNowNow(bool willChangeMusic);
  void DestroyManually() override;

  // The centre of its weakness.
  Vec2 WeakPoint() const { return colliderWeakness->Bounds().Centre(); }

  std::shared_ptr<M_BossSaved> mBossSaved;
  int healthMax = 0;
  Signal<int> HealthWasChanged;

  Handle<Collider> colliderWeakness;
  Handle<Collider> colliderWeapon;  // none for a kind that hurts only from afar

  // Seconds. Each wait before an attack is drawn between the first two.
  float timerGonnaAttackOriginLower = 0;
  float timerGonnaAttackOriginUpper = 0;
  float timerRestingOriginShort = 0;
  bool enableMoreAttackTypes = false;

 protected:
  Boss();

  const BossKind& Kind() const;
  Vec2 Feet() const;  // of a walker
  Vec2 ProjectilePoint() const { return skeletonAnimation->BonePosition("muzzle"); }

  // Between its record's binding and its arrival.
  virtual void InitBossXtra();
  // Gives the number of levels past the kind's first.
  virtual int CalculateDifficulty();
  virtual float FirstWait() const { return DrawWait(); }
  float DrawWait() const;
  void StartXtraBase() override;
  void initMaterial() override;
  void OnFrame() override;
  virtual bool IsStandingStill() const;
  // A press that neither killed it nor passed through it.
  virtual void PointerPressed() {}
  virtual void EndRest() {}
  virtual float HasteWhenLured() const { return 1; }

  virtual bool AttacksOnContact() const { return false; }
  virtual bool IsPrey(const Collider& other) const;
  // Just before the attack's clip starts.
  virtual void BeginAttack(bool /*isSecond*/) {}
  // The clips' events. From the first two until the clip's "end" event its weapon hurts.
  virtual void NowAttack() {}
  virtual void NowAttack2() {}
  virtual void NowVfx() {}
  virtual void NowVfx2() {}
  // On the "end" event: the blow lands.
  virtual void CheckAttackDamage() {}
  virtual void DoneAttack();
  // Removes what is left of an attack, when the boss dies or leaves.
  virtual void EndAttack() {}
  // Whether, in that phase, a mere touch of its weapon counts, and what the touch does.
  virtual bool CanAttackWeapon() const;
  virtual void WeaponHit(Collider& other);
  // Kills the fish inside its weapon, as many as the level allows.
  void Sweep();
  void SlowDownToBite();

  virtual void RunOutOfHealth() { DieNow(); }
  void DieNow();
  // The last step of its death.
  virtual void FadeAway();

 private:
  static constexpr float kLookSeconds = 0.2f;  // for an effect to show or to go
  static constexpr float kAtOnce = 1;

  void JumpIn();
  void UpdateMove();
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void SufferAttackOf(E_PetId attacker);
  void UpdateStatus();
  void UpdatePoison();
  void UpdateFrozen();
  void Thaw();
  void UpdateLook(float maxChange);

  void HandleAnimationState_Event(std::string_view event) override;
  void UpdateAttackTimers();
  bool TakeTurnOfSecondAttack();
  void CalculateCountAttackMax();
  void DestroyTartget(Fish& fish);

  void StopFighting();
  Routine SlowMotion();
  void EndSlowMotion();
  Routine Explode();

  Handle<HealthBar> healthBar_;
  bool isSlowingTime_ = false;
};

// The boss whose weakness that is, or none for any other collider.
Boss* BossOfWeakness(const Collider& collider);

// Those that have arrived and are alive, the newest first. A copy: a blow may change the list.
std::vector<Boss*> ValidBosses();

namespace UtilsMirt {

// Whether it exists, has arrived and is alive.
bool IsValidBoss(const Boss* boss);

// Hurts the boss and shows the amount at `position`, unless it is absent, dead or invincible.
void MinusHealth_BossDamage_ByAmount(int amount, Vec2 position, Boss* boss);

}  // namespace UtilsMirt
}  // namespace mirt
