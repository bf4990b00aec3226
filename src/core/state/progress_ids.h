#pragma once

namespace mirt {

// Levels, modes, the shop and the missions. The numbers are stored in saves.

// Named by stage and place.
// clang-format off
enum class E_LevelId {
  _1_1 = 1, _1_2, _1_3, _1_4, _1_5, _1_6, _1_7, _1_8, _1_9,
  _2_1, _2_2, _2_3, _2_4, _2_5, _2_6, _2_7, _2_8, _2_9,
  _3_1, _3_2, _3_3, _3_4, _3_5, _3_6, _3_7, _3_8, _3_9,
  _4_1, _4_2, _4_3, _4_4, _4_5, _4_6, _4_7, _4_8, _4_9,
  _5_1, _5_2, _5_3, _5_4, _5_5, _5_6, _5_7, _5_8, _5_9,
};
// clang-format on

// `Onet` is pair-connect and `VirtualTank` a Zen tank.
enum class E_Mode { Adventure, Rush, MatchRush, Match3, Onet, VirtualTank };

// `Tollwick` is the arena and `Pelltoss` the shooting gallery.
enum class E_MiniGameId { None, Tollwick, Pelltoss };

// The backdrops of a Zen tank.
enum class E_TankId { Tank1, Tank2, Tank3, Tank4, Tank5, Tank6 };

enum class E_MiscId {
  AddSlotPet,
  AddSlotFish,
  AddTank,
  AlienAttractor,
  FishNotExpressHungry,
  FishNotDropMoney
};

enum class E_MissionId {
  UpgradeAStarForAPet,
  ShareGameResultOfAnyModeOnSocial,
  WinAGameInAdventureMode,
  WinAGameInRushMode,
  WinAGameInMatchRushMode,
  BuyAFishForVirtualTank,
  BuyARareFishForVirtualTank,
  BuyARarestFishForVirtualTank
};

enum class E_ButtonToolBarId { Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7 };

}  // namespace mirt
