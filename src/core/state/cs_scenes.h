/*
 * Holds the fixed numbers and names that identify scenes, the codes for how the player came from a
 * tank, and the default frame rate.
 */
#pragma once

namespace mirt::CS {

// The ids run from 0 to 9 without gaps or repeats.
inline constexpr int SCENE_ID__SPLASH = 0;
inline constexpr int SCENE_ID__MAIN_MENU = 1;
inline constexpr int SCENE_ID__MIRT_LEVEL_CHOOSER = 2;
inline constexpr int SCENE_ID__MIRT_ADVENTURE = 3;
inline constexpr int SCENE_ID__MIRT_RUSH = 4;
inline constexpr int SCENE_ID__MIRT_VTTANK = 5;
inline constexpr int SCENE_ID__MATCH_3 = 6;
inline constexpr int SCENE_ID__MATCH_3_RUSH = 7;
inline constexpr int SCENE_ID__ONET = 8;
inline constexpr int SCENE_ID__MINIGAME = 9;

// There are eight names for ten ids, so a name cannot be found by using an id as its position.
inline constexpr char SCENE_NAME__SPLASH[] = "Splash";
inline constexpr char SCENE_NAME__MAIN_MENU[] = "MainMenu";
inline constexpr char SCENE_NAME__LEVEL_SELECTOR[] = "LevelSelector";
inline constexpr char SCENE_NAME__GAME[] = "GameMirt";
inline constexpr char SCENE_NAME__MINI_GAME__MATCH_3[] = "game__Match_3";
inline constexpr char SCENE_NAME__MINI_GAME__BRELLOW[] = "Main__Brellow";
inline constexpr char SCENE_NAME__MINI_GAME__TOLLWICK[] = "CS_StartMenu__Tollwick";
inline constexpr char SCENE_NAME__MINI_GAME__PELLTOSS[] = "DovMenu__Pelltoss";

// Values of GB.fromMirt.
inline constexpr int FROM_LAUNCH = 0;
inline constexpr int FROM_WIN = 1;
inline constexpr int FROM_LOSS = 2;
inline constexpr int FROM_PAUSED = 3;

// At this rate, RATIO_CALL_UPDATE, a period of 30 frames, lasts half a second.
inline constexpr int FPS_DEFAULT = 60;

}  // namespace mirt::CS
