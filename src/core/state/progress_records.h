#pragma once

#include <array>

#include "core/state/ids.h"
#include "core/state/record.h"

namespace mirt {

// The options of one Zen tank.
struct M_VTTank {
  bool isEnabledAlienAttractor = false;  // bosses may come
  bool isEnabledFishNotExpressHungry = false;
  bool isEnabledFishNotDropMoney = false;
  bool isEnabledFishNotShowName = false;
  bool isEnabledTeleports = false;
  int idBackdrop = 0;

  MIRT_FIELDS(M_VTTank, isEnabledAlienAttractor, isEnabledFishNotExpressHungry,
              isEnabledFishNotDropMoney, isEnabledFishNotShowName, isEnabledTeleports, idBackdrop);
};

// The best result of an adventure level.
struct M_LevelSaved {
  int stars = 0;

  MIRT_FIELDS(M_LevelSaved, stars);
};

// Which of a stage's three star gifts were claimed.
struct M_StageSaved {
  bool isGifted1 = false;
  bool isGifted2 = false;
  bool isGifted3 = false;

  MIRT_FIELDS(M_StageSaved, isGifted1, isGifted2, isGifted3);
};

struct M_PetInfo {
  int dna = 0;
  int stars = 0;

  MIRT_FIELDS(M_PetInfo, dna, stars);
};

// One day of the reward calendar: diamonds, or the pet's DNA when `moneyId` is `None`.
struct M_Reward {
  E_PetId petId = E_PetId::None;
  E_MoneyId moneyId = E_MoneyId::None;
  int quantity = 0;

  MIRT_FIELDS(M_Reward, petId, moneyId, quantity);
};

struct M_RewardDna {
  E_PetId petId{};
  int quantity = 0;

  MIRT_FIELDS(M_RewardDna, petId, quantity);
};

// Diamonds; `moneyId` only chooses their picture.
struct M_RewardMoney {
  E_MoneyId moneyId{};
  int quantity = 0;

  MIRT_FIELDS(M_RewardMoney, moneyId, quantity);
};

// What a win has earned and no screen has paid yet. It is stored in the frame of the win, and
// whatever a screen pays leaves it in the frame of that payment, so that a kill in between loses
// nothing and nothing is paid twice.
struct M_RewardOwed {
  int diamonds = 0;
  E_PetId petId = E_PetId::None;  // whose DNA
  int dna = 0;
  bool isDoubleOffered = false;  // an advertisement may still double the claim
  int score = 0;                 // towards the player's level, counted with its level-ups

  MIRT_FIELDS(M_RewardOwed, diamonds, petId, dna, isDoubleOffered, score);
};

// A won match-three level from its winning move until its finale is over: what it has earned so
// far, what of that is stored already, and what a skip would add. It is stored as it changes, so
// that a game that ends during the finale gets what a skip at that moment would have given.
struct M_Match3Finale {
  int level = 0;  // none is under way
  bool isRush = false;
  int score = 0;
  int stars = 0;
  std::array<int, 3> starScores{};
  int skipBonus = 0;     // drawn at the winning move
  int scoreCounted = 0;  // into the total, or the rush's leaderboard
  int gemsOwed = 0;

  bool IsUnderWay() const { return level != 0; }

  MIRT_FIELDS(M_Match3Finale, level, isRush, score, stars, starScores, skipBonus, scoreCounted,
              gemsOwed);
};

}  // namespace mirt
