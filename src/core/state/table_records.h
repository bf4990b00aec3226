#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/ids.h"
#include "core/state/progress_records.h"
#include "engine/assets/asset_name.h"

namespace mirt {

// One kind of fish. Every fish of the kind shares the row and writes its growth stage into it.
struct M_FishData {
  // Also derives the drop and the hunger timers, for the present `fishChildId`.
  void SetFishType(E_FishId type);

  E_FishId fishType{};  // the base kind that it behaves as
  std::string name;
  std::string description;
  E_MoveId moveId{};
  E_SpeedId speedId{};
  E_AttackId attackId{};
  E_FishChildId fishChildId = E_FishChildId::Small;
  int price_Game = 0;  // in coins, on the toolbar
  E_MoneyId dropMoneyType_Game = E_MoneyId::None;
  float dropMoneyTimer_Game = 0;
  // Seconds from a meal until it is hungry, very hungry and starved.
  float hungryTimer_Game = 0;
  float hungryMuchTimer_Game = 0;
  float hungryDeadTimer_Game = 0;
  int price_Tank = 0;  // in diamonds, for a Zen tank; 0 when it is not sold
  E_RareId rareId{};
};

// A pet's card. A characteristic that does not apply is empty.
struct M_PetData {
  E_PetId petId{};
  std::string name;
  std::string description;
  std::string speed;
  std::string attack;
  std::string rest;
};

struct M_MissionItem {
  E_MissionId missionId{};
  std::string name;
  std::optional<M_RewardDna> rewardDna;
  std::optional<M_RewardMoney> rewardMoney;
};

// A toolbar slot. One of the first five fields says what it sells; the other four are 0.
struct M_SlotData {
  E_FishId fishId{};
  E_FoodQuality foodQuality{};
  E_FoodQuantity foodQuantity{};
  E_GunId gunId{};
  bool isChest = false;
  int price = 0;  // -1 when another table has it
  bool isUnlocked = false;
};

// An adventure level or a rush scene.
struct M_LevelData {
  std::vector<E_BossId> bossIds_1stTime;    // empty in a level without bosses
  std::vector<E_BossId> bossIds_NextTimes;  // empty when every wave is like the first
  int bossTimers = 0;
  std::optional<M_SlotData> slot1;
  std::optional<M_SlotData> slot2;
  std::optional<M_SlotData> slot3;
  float percentRewardRush = 0;  // of the coins, paid out as diamonds
  float timeRush = 0;
  int goalMoney = 0;  // the price of each of the three chest parts
  int goalScore = 0;
  int priceGun = 0;
  E_PetId rewardPetId = E_PetId::None;
  E_MoneyId rewardMoneyId = E_MoneyId::None;
  int rewardQuantity = 0;
};

struct M_ShopItem {
  std::string name;
  std::string productId;
  std::string description;
  float price = 0;     // in diamonds
  int bonus = 0;       // percent
  std::string status;  // the text of its badge
  int valueMoney = 0;
  E_TankId valueTankId{};
  E_MiscId valueMiscId{};
  Sprite sprite;
};

// One speaker's turn in a dialog.
struct M_Dialog {
  std::string name;
  std::vector<std::string> sentences;
  float x = -1;  // -1 for the default place
  float y = -1;
  bool isTop = false;
  Sprite sprite;
};

}  // namespace mirt
