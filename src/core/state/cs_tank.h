#pragma once

namespace mirt::CS {

// The periods, in frames, of GB.isCallingUpdate and its like.
inline constexpr int RATIO_CALL_UPDATE = 30;
inline constexpr int RATIO_CALL_UPDAte_FAST = 10;
inline constexpr int RATIO_CALL_UPDATE_FASTER = 4;
inline constexpr int RATIO_CALL_UPDATE_FASTEST = 2;

// The toolbar.
inline constexpr int SLOT_1 = 0;
inline constexpr int SLOT_2 = 1;
inline constexpr int SLOT_3 = 2;
inline constexpr int SLOT_4 = 3;
inline constexpr int SLOT_5 = 4;
inline constexpr int SLOT_6 = 5;
inline constexpr int SLOT_7 = 6;
inline constexpr int MONEY_FOR_START_GAME = 200;
inline constexpr float SCALE_NOTIFY_SLOT = 1.6f;

// Limits and timers.
inline constexpr int COUNT_BOSS_SIX_MAX = 3;
inline constexpr int COUNT_GUIDE_VICTIM = 3;
inline constexpr int HITS_BY_USER_TAP_FOR_ACTION_MAX = 3;
inline constexpr int QUANTITY_BOSS_VT_TANK_MAX = 2;
inline constexpr int QUANTITY_FOOD_NORMAL_VT_TANK_MAX = 5;
inline constexpr int QUANTITY_FOOD_VT_TANK_MAX = 5;
inline constexpr float TIMER_SPAWN_BOSS_VT_TANK = 70;
inline constexpr float TIMER_SPAWNING_BOSS_MAX = 3.5f;
inline constexpr float TIMER_DROP_PREPARATION = 1.5f;
inline constexpr float TIMER_POISONOUS_BOSS_BY_PET_POISON = 5;
inline constexpr float RATIO_TIMER_HUNGRY__FOOD_QUALITY_ONE = 1;
inline constexpr float RATIO_TIMER_HUNGRY__FOOD_QUALITY_TWO = 1.4f;
inline constexpr float RATIO_TIMER_HUNGRY__FOOD_QUALITY_THREE = 1.8f;
inline constexpr float RATIO_TIMER_HUNGRY__FOOD_QUALITY_FOUR = 2.2f;

// The band of drawing orders of each kind of object.
inline constexpr int Z_ORDER_PET = 110;
inline constexpr int Z_ORDER_PET_MAX = 150;
inline constexpr int Z_ORDER_BOSS = 151;
inline constexpr int Z_ORDER_BOSS_MAX = 160;
inline constexpr int Z_ORDER_FISH = 161;
inline constexpr int Z_ORDER_FISH_MAX = 300;
inline constexpr int Z_ORDER_VFX = 301;
inline constexpr int Z_ORDER_BULLET = 302;
inline constexpr int Z_ORDER_ITEM = 303;
inline constexpr int Z_ORDER_ITEM_MAX = 400;

// Motion.
inline constexpr float GRAVITY_ITEM = 0.25f;
inline constexpr float PHYSICS_DRAG_FISH_DEFAULT = 0.5f;
inline constexpr float FORCE_PUSHING_UP = 400;
inline constexpr float DISTANCE_TO_START_CHASE = 0.3f;
inline constexpr float MAX_VELOCITY_TO_TURN_FISH = 0.15f;
inline constexpr float DISTANCE_FROM_SCREEN_EDGE_TO_SLOW_DOWN = 1.5f;
inline constexpr float MAX_VELOCITY_TO_FORCE_SLOW_DOWN = 1;
inline constexpr float Y_PLUS_CHASING_TARGET__BELOW = 0.45f;
inline constexpr float Y_PLUS_CHASING_TARGET_LARGE = 0.5f;

inline constexpr float SPEED_ANIMATION_FISH_DOUBLE = 2;
inline constexpr float SPEED_ANIMATION_PET_DEFAULT = 1;

// The play field in world units, measured when a tank scene is set up.
inline float X_GAME_ORIGIN = 0;  // the left edge of the screen
inline float X_GAME = 0;         // the inner face of the left wall
inline float X_END_GAME = 0;
inline float Y_GAME = 0;
inline float Y_END_GAME = 0;
inline float W_GAME = 0;
inline float H_GAME = 0;

}  // namespace mirt::CS
