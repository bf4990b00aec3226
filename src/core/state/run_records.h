#pragma once

#include <vector>

#include "core/state/ids.h"
#include "core/state/record.h"

namespace mirt {

struct M_FoodSaved {
  int uuid = 0;  // from GB.uidFishVTTank
  float x = 0;
  float y = 0;
  bool isInited = false;  // placed once, so a restored object does not arrive anew
  bool isReachBottom = false;
  bool isCollected = false;  // eaten or picked up
  bool isLeft = false;       // the direction of its launch
  float yForce = 0;
  bool isUserFood = false;  // dropped by the player
  bool isFromVTTankToolbar = false;
  int idContainer = 0;  // the live list that holds it
  float rigidbody2D_VelocityX = 0;
  float rigidbody2D_VelocityY = 0;
  float rigidbody2D_Drag = 0;
  float rigidbody2D_GravityScale = 0;
  E_FoodQuality foodQuality{};

  MIRT_FIELDS(M_FoodSaved, uuid, x, y, isInited, isReachBottom, isCollected, isLeft, yForce,
              isUserFood, isFromVTTankToolbar, idContainer, rigidbody2D_VelocityX,
              rigidbody2D_VelocityY, rigidbody2D_Drag, rigidbody2D_GravityScale, foodQuality);
};

struct M_MoneySaved {
  int uuid = 0;  // from GB.uidFishVTTank
  float x = 0;
  float y = 0;
  bool isInited = false;  // placed once, so a restored object does not arrive anew
  bool isReachBottom = false;
  bool isCollected = false;  // eaten or picked up
  bool isLeft = false;       // the direction of its launch
  float yForce = 0;
  E_MoneyId moneyId{};
  bool collider2D_IsTrigger = false;
  float rigidbody2D_VelocityX = 0;
  float rigidbody2D_VelocityY = 0;
  float rigidbody2D_Drag = 0;
  float rigidbody2D_GravityScale = 0;

  MIRT_FIELDS(M_MoneySaved, uuid, x, y, isInited, isReachBottom, isCollected, isLeft, yForce,
              moneyId, collider2D_IsTrigger, rigidbody2D_VelocityX, rigidbody2D_VelocityY,
              rigidbody2D_Drag, rigidbody2D_GravityScale);
};

// One tank run. Its identifiers are 0 until a level has set it up.
struct M_GameSaved {
  int uuid = 0;       // from GB.uidFishVTTank
  int zOrderPet = 0;  // the next drawing order of each band
  int zOrderBoss = 0;
  int zOrderItem = 0;
  int zOrderFish = 0;
  E_LevelId levelIdSaved{};
  bool isBoughtSlot2 = false;
  bool isBoughtSlot3 = false;
  bool isBoughtSlot4 = false;
  int quantityBossDestroyed = 0;
  std::vector<bool> isUnlockToolbarSlot;
  float counterTimerBoss = 0;  // the countdown to the next wave
  bool didWarnBoss = false;
  int quantityBoss = 0;
  bool isLevelStarted = false;
  int scoreStage = 0;  // the score of this run
  int moneyGreen = 0;  // the coins of this run
  int quantityFoodByUser = 0;
  int quantityFoodByUserVTTank = 0;
  int quantityFoodFishByUserVTTank = 0;
  bool isFightingBoss = false;
  int countBossSix = 0;
  int numberMaxOfFishToKillInOneAttack = 0;
  bool isWaitingBoss = false;  // from a wave's warning to its arrival
  bool isWin = false;
  bool isFinished = false;
  int indexBossIdLast = 0;  // the last boss of a Zen tank
  int timeSpawnBoss = 0;    // 1 when the next wave is from the level's later waves
  float timerShootGun = 0;
  float countTimerShootGun = 0;
  float timerWaitMusicBoss = 0;
  float timerWaitShowBoss = 0;
  int counterGunShoot = 0;
  int orderKey = 0;  // chest parts bought
  E_FoodQuality foodQuality{};
  int foodQuantity = 0;
  E_GunId gunId{};

  MIRT_FIELDS(M_GameSaved, uuid, zOrderPet, zOrderBoss, zOrderItem, zOrderFish, levelIdSaved,
              isBoughtSlot2, isBoughtSlot3, isBoughtSlot4, quantityBossDestroyed,
              isUnlockToolbarSlot, counterTimerBoss, didWarnBoss, quantityBoss, isLevelStarted,
              scoreStage, moneyGreen, quantityFoodByUser, quantityFoodByUserVTTank,
              quantityFoodFishByUserVTTank, isFightingBoss, countBossSix,
              numberMaxOfFishToKillInOneAttack, isWaitingBoss, isWin, isFinished, indexBossIdLast,
              timeSpawnBoss, timerShootGun, countTimerShootGun, timerWaitMusicBoss,
              timerWaitShowBoss, counterGunShoot, orderKey, foodQuality, foodQuantity, gunId);
};

}  // namespace mirt
