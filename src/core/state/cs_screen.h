#pragma once

namespace mirt::CS {

// Measured at start-up, which also shrinks the fish on a screen that is too square.
inline float SCREEN_WIDTH = 0;
inline float SCREEN_HEIGHT = 0;
inline bool IS_SCREEN_TOO_SQUARE = false;
inline float SCALE_FISH_DEFAULT = 0.68f;
inline float SCALE_FISH_MEDIUM = 0.52f;
inline float SCALE_FISH_SMALL = 0.41f;
inline constexpr float RATIO_SIZE_FOR_SQUARE_SCREEN = 0.8f;

// Popups and dialogs.
inline constexpr float ALPHA_BG_POPUP = 0.85f;
inline constexpr float TIMER_BG_POPUP = 0.4f;
inline constexpr float X_POSITION_DIALOG_BUBBLE_TOP__SHOP = 300;
inline constexpr float Y_POSITION_DIALOG_BUBBLE_TOP__SHOP = 190;
inline constexpr float X_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU = 680;
inline constexpr float Y_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU = 136;

// Codes that a toast takes in place of seconds.
inline constexpr float TOAST_LENGTH_INFINITY = -1;
inline constexpr float TOAST_LENGTH_SHORT = -2;
inline constexpr float TOAST_LENGTH_MEDIUM = -3;
inline constexpr float TOAST_LENGTH_LONG = -4;

inline constexpr char NAME_MERMAID[] = "Zora";
inline constexpr char LANGUAGE_DEFAULT[] = "en";

}  // namespace mirt::CS
