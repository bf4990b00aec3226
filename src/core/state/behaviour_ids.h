/*
 * Declares the plain enums that tables and records use to name a creature's behaviour, clip state
 * and rarity. The values are implicit and count from 0 in the order written, so inserting or
 * moving an enumerator renumbers those after it; a new one belongs at the end.
 */
#pragma once

namespace mirt {

// How creatures move, attack and are animated. The numbers are stored in saves.

enum class E_MoveId {
  None,
  Swim,
  SwimTop,
  ChaseOnly,
  Circular,
  Zigzag,
  Go,
  Vertical,
  Jumpy,
  Jelly,
  Crawl,
};

// Not in order of speed.
enum class E_SpeedId { Normal, Slowest, Slow, Fast, Fastest };

enum class E_AttackId {
  None,
  Shoot1,
  Shoot2,
  Shoot3,
  Shoot4,
  Shoot5,
  Pull,
  Bite1,
  Bite2,
  Bite3,
  Bite4,
  Bite5,
  Suicide,
  Iron,
  Invisible,
  DropMoney,
  Sing,
  Lightning,
  CollectMoney,
  SaveLife,
  KeepFishUp,
  SlowDownMoney,
  Shield,
  ConvertFood,
  CollideAttack,
  NearAttack,
  AnywhereAttack,
  RunAway,
  Swallow,
  AttackPopOut,
  AttackPopOutXtra,
  AttackNipper,
  AttackLamp,
  AttackGhost,
  AttackPoison,
  AttackFire,
  AttackFrozen,
  AttackThunder,
  AttackProjectile,
  AttackBiteBottom,
  KeepFood,
  DropGift,
  PushMoneyUp,
  StickFish,
  AttackWizard,
  AttackBiteBottomHigh,
};

// Each state but `None` has a clip in CS::FISH_STATE_ANIM, so a new state needs an entry there
// too.
enum class E_AnimationState {
  None,
  Turn,
  Run,
  Jump,
  Dance,
  Roar,
  Eat,
  Drop,
  Absorb,
  Release,
  Sing,
  Rest,
  Float,
  Idle,
  Swim,
  Go,
  GoReverse,
  Attack,
  Attack2,
  Die,
  Win,
  Lose,
  Talk,
  IdleTalk,
  Intro,
  IntroTalk,
};

enum class E_RareId { None, Rare, SuperRare };

}  // namespace mirt
