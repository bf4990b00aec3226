/*
 * Holds the saved state of one fish, pet or boss as plain data with no behaviour. Each creature
 * record starts with a shared M_EntitySaved and adds what its own kind needs, and its MIRT_FIELDS
 * line names the members that make up the record. Defaults give a fresh record zero numbers, false
 * flags and empty texts and lists. Besides lasting facts, the records keep passing state such as
 * timers and running tweens.
 */
#pragma once

#include <string>
#include <vector>

#include "core/state/entity_record.h"
#include "core/state/ids.h"
#include "core/state/record.h"

namespace mirt {

// A record with its own field list, so that M_BossSaved can hold a list of them.
struct M_Vector2 {
  float x = 0;
  float y = 0;

  MIRT_FIELDS(M_Vector2, x, y);
};

// The three-part counterpart, used for the tentacle segments of M_BossSaved.
struct M_Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  MIRT_FIELDS(M_Vector3, x, y, z);
};

struct M_FishSaved {
  M_EntitySaved mEntitySaved;
  std::vector<int> timesFedPerDay;  // meals on each recorded day, in a Zen tank
  // The braces give the enumerator numbered 0, not an indeterminate value; the same holds for the
  // other identifiers here.
  E_FishId fishId{};
  std::string nameCustom;
  bool isHidden = false;
  E_FishChildId fishChildId{};
  // The dates are kept as text, and an empty text means that none has been set.
  std::string dateBuyString;
  std::string dateAteString;
  std::string dateDropString;
  bool isMarkedToDie = false;
  bool isFirstFish = false;       // one of those that start a level
  float hungryTimerOriginal = 0;  // before the food's quality lengthens it
  bool isFirstTimeDrop = false;
  bool isFirstTimeEat = false;
  // Two separate floats, not an M_Vector2; merging them would change the fields that the record
  // lists.
  float xAmountToDestinationPetDirector = 0;
  float yAmountToDestinationPetDirector = 0;
  bool isTweening_Glow_StarAffected = false;
  bool isTweening_HungryMuch = false;
  bool isTweening_Dead = false;
  float timerShockedByPetLightning = 0;
  float bounceTimer = 0;
  bool isBoughtForVTTank = false;
  bool isFoodForVTTank = false;  // put into a Zen tank as prey
  // False by default, so code that fills a record for a living fish must set it, or the fish
  // counts as absent.
  bool isActive = false;         // present and not swallowed
  float timerReactive = 0;       // until a swallowed fish comes back

  // Names every member once, in the order of declaration. A member added above joins the record's
  // fields only when it is added here as well.
  MIRT_FIELDS(M_FishSaved, mEntitySaved, timesFedPerDay, fishId, nameCustom, isHidden, fishChildId,
              dateBuyString, dateAteString, dateDropString, isMarkedToDie, isFirstFish,
              hungryTimerOriginal, isFirstTimeDrop, isFirstTimeEat, xAmountToDestinationPetDirector,
              yAmountToDestinationPetDirector, isTweening_Glow_StarAffected, isTweening_HungryMuch,
              isTweening_Dead, timerShockedByPetLightning, bounceTimer, isBoughtForVTTank,
              isFoodForVTTank, isActive, timerReactive);
};

struct M_PetSaved {
  M_EntitySaved mEntitySaved;
  E_PetId petId{};
  float xDestination = 0;
  float yDestination = 0;
  // Empty in a fresh record, so check its size before indexing it.
  std::vector<float> arrayDistancesToCorners;
  bool isShowingLight = false;
  bool isRunningAway = false;
  bool isSinging = false;
  float timerSing = 0;
  bool isSwallowing = false;
  bool isDoingSwallow = false;
  float timerSwallowing = 0;
  float timerAttack = 0;
  bool isReallyAttacking = false;
  float timerUnattackable = 0;
  bool isReadyAttack = false;
  int orderPositionCorner = 0;
  float timerPreparing = 0;
  bool isLightiningReady = false;
  bool didStopMoveGoAndIdle = false;
  bool doneCheckDirection = false;
  float timerCheckBoss = 0;

  // Spellings must match the members exactly, `isLightiningReady` included, so a rename has to
  // touch both places.
  MIRT_FIELDS(M_PetSaved, mEntitySaved, petId, xDestination, yDestination, arrayDistancesToCorners,
              isShowingLight, isRunningAway, isSinging, timerSing, isSwallowing, isDoingSwallow,
              timerSwallowing, timerAttack, isReallyAttacking, timerUnattackable, isReadyAttack,
              orderPositionCorner, timerPreparing, isLightiningReady, didStopMoveGoAndIdle,
              doneCheckDirection, timerCheckBoss);
};

struct M_BossSaved {
  M_EntitySaved mEntitySaved;
  E_BossId bossId{};
  int health = 0;
  bool isThrowed = false;
  float timerThrowed = 0;
  int countHitByUserTap = 0;
  int countHitByUserTapForAction = 0;
  bool isFollowingPetAttackLamp = false;
  bool isAttackingDamage = false;
  bool isInvincible = false;
  float timerHologram = 0;
  bool willChangeMusic = false;  // its death brings the calm music back
  bool isFearing = false;
  float timerFearing = 0;
  // A whole number, unlike the float timers around it. Because it counts frames, its length in
  // seconds follows the frame rate: 120 frames last two seconds at 60 a second, but four at 30.
  int timerDamage_ByPetAttackPoison = 0;  // counts frames
  bool didShowEffectBurning = false;
  // The burning, fire protection and frozen states are each a flag with a timer of their own. Set
  // or clear the two together, so that a saved flag does not come back with a timer from another
  // time.
  bool isBurning = false;
  float timerBurning = 0;
  bool isUndamagable_ByPetAttackFire = false;
  float timerUndamagable_ByPetAttackFire = 0;
  bool isFrozen = false;
  float timerFrozen = 0;
  float timerGonnaAttack = 0;
  int noFishAttacked = 0;  // fish killed by the current attack
  int countAttackType = 0;
  int countAttackMax = 0;
  bool isTweening_Fear = false;
  bool isTweening_Burn = false;
  bool isTweening_Frozen = false;
  bool isTweening_Poisonous = false;
  bool isTweening_Hologram = false;
  float timerHit = 0;
  E_FishChildId fishChildId{};
  int length = 0;  // segments of boss Seven's tentacle
  // These lists carry their own sizes, and nothing in the record ties them to `length`. A fresh
  // record has a length of 0 and three empty lists; code that fills one has to keep them in step.
  std::vector<M_Vector3> segmentPoses;
  std::vector<M_Vector3> segmentV;
  std::vector<M_Vector2> direction;

  MIRT_FIELDS(M_BossSaved, mEntitySaved, bossId, health, isThrowed, timerThrowed, countHitByUserTap,
              countHitByUserTapForAction, isFollowingPetAttackLamp, isAttackingDamage, isInvincible,
              timerHologram, willChangeMusic, isFearing, timerFearing,
              timerDamage_ByPetAttackPoison, didShowEffectBurning, isBurning, timerBurning,
              isUndamagable_ByPetAttackFire, timerUndamagable_ByPetAttackFire, isFrozen,
              timerFrozen, timerGonnaAttack, noFishAttacked, countAttackType, countAttackMax,
              isTweening_Fear, isTweening_Burn, isTweening_Frozen, isTweening_Poisonous,
              isTweening_Hologram, timerHit, fishChildId, length, segmentPoses, segmentV,
              direction);
};

}  // namespace mirt
