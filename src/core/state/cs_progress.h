#pragma once

namespace mirt::CS {

inline constexpr int NUMBER_LEVELS_IN_STAGE = 9;
inline constexpr int NUMBER_STAGES = 5;
inline constexpr int LEVEL_MAX = 300;  // the highest player level
// The player levels that unlock the second and the third Zen tank.
inline constexpr int LEVEL_CONDITION_VTTANK_2 = 50;
inline constexpr int LEVEL_CONDITION_VTTANK_3 = 100;

inline constexpr int MISSION_STATUS_LOCKED = 0;
inline constexpr int MISSION_STATUS_GO = 1;
inline constexpr int MISSION_STATUS_CLAIM = 2;
inline constexpr int MISSION_STATUS_DONE = 3;

inline constexpr int FISH_SCARCITY_NORMAL = 0;
inline constexpr int FISH_SCARCITY_RARE = 1;
inline constexpr int FISH_SCARCITY_RAREST = 2;

inline constexpr int QUANTITY_DNA_BOUGHT_WITH_DIAMONDS = 50;
inline constexpr int PRICE_DNA_WITH_DIAMONDS = 1000;
inline constexpr int QUANTITY_VT_TANK_MAX = 3;
inline constexpr int QUANTITY_SLOT_FISH_VT_TANK_MAX = 25;
inline constexpr int QUANTITY_SLOT_PET_MAX = 7;
inline constexpr int QUANTITY_RUSH_TANK_MAX = 5;
inline constexpr int QUANTITY_BACKDROP_MAX = 5;
inline constexpr int QUANTITY_DAYS_REWARD_MAX = 7;
inline constexpr int QUANTITY_FISH_SHOP = 6;
inline constexpr int STARS_LEVEL_MAX = 3;
inline constexpr int STARS_PET_MAX = 5;

inline constexpr int MATCH_3_LEVEL_RUSH_START = 201;
inline constexpr int MATCH_3_LEVEL_RUSH_END = 212;
inline constexpr int MATCH_3_TIMER_BOMB_MINIMUM = 10;
// A skipped finale draws this many points for each move or second left, up to five.
inline constexpr int MATCH_3_SKIP_DRAW_LEAST = 500;
inline constexpr int MATCH_3_SKIP_DRAW_MOST = 2999;
inline constexpr int MATCH_3_SKIP_MOVES_MOST = 5;

inline constexpr char VTTANK_NAME[] = "Zen";

}  // namespace mirt::CS
