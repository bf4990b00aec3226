#pragma once

#include "engine/base/color.h"
#include "engine/text/text_style.h"

namespace mirt::kit {

// In canvas pixels. Whatever is drawn smaller still takes presses on a square of this side.
inline constexpr float kSmallestPress = 88;

// Green goes on, blue is neutral, orange spends, red leaves, grey cannot be had.
enum class Tone { Green, Blue, Orange, Red, Grey };

inline constexpr Color kInk = Color::Rgb(0x1d3f72);
inline constexpr Color kSoftInk = Color::Rgb(0x7d5a30);
inline constexpr Color kNavy = Color::Rgb(0x0d3c85);
inline constexpr Color kDeepSea = Color::Rgb(0x041630);
inline constexpr Color kGold = Color::Rgb(0xffd83d);
// For good and bad news on a panel.
inline constexpr Color kGreen = Color::Rgb(0x25851c);
inline constexpr Color kRed = Color::Rgb(0xcc2f35);

// The dark shade that outlines a piece of this tone, and the words on it.
constexpr Color OutlineOf(Tone tone) {
  constexpr Color kOutlines[] = {Color::Rgb(0x17661c), kNavy, Color::Rgb(0x93400a),
                                 Color::Rgb(0x861629), Color::Rgb(0x4b586b)};
  return kOutlines[static_cast<int>(tone)];
}

// White with an outline, for any ground.
inline constexpr TextStyle kTitleText{
    .size = 64, .outline = 7, .outlineColor = kNavy, .wraps = false};
inline constexpr TextStyle kPictureText{.size = 40, .outline = 4.5f, .outlineColor = kNavy};
inline constexpr TextStyle kButtonText{.size = 46, .outline = 5, .outlineColor = kNavy};
inline constexpr TextStyle kNumberText{
    .size = 44, .outline = 4.5f, .outlineColor = kNavy, .wraps = false};

// Dark, for panels.
inline constexpr TextStyle kHeadingText{.size = 50, .color = kInk, .wraps = false};
inline constexpr TextStyle kPanelText{.size = 40, .color = kInk};
inline constexpr TextStyle kSmallText{.size = 30, .color = kSoftInk};

}  // namespace mirt::kit
