/*
 * Looks up a tone's pictures and puts its outline on a text style, so that a piece and its words
 * match.
 */
#pragma once

#include "engine/assets/asset_name.h"
#include "kit/style.h"

namespace mirt::kit {

// The pictures that come in every tone.
struct ToneArt {
  Sprite button;
  Sprite round;
  Sprite square;
  Sprite pill;
};

inline const ToneArt& ArtOf(Tone tone) {
  // The tone's number is the index, so the rows must keep the order of Tone: Orange is 2 and takes
  // the third row.
  static constexpr ToneArt kArt[] = {
      {"kit/ButtonGreen"_sprite, "kit/RoundGreen"_sprite, "kit/SquareGreen"_sprite,
       "kit/PillGreen"_sprite},
      {"kit/ButtonBlue"_sprite, "kit/RoundBlue"_sprite, "kit/SquareBlue"_sprite,
       "kit/PillBlue"_sprite},
      {"kit/ButtonOrange"_sprite, "kit/RoundOrange"_sprite, "kit/SquareOrange"_sprite,
       "kit/PillOrange"_sprite},
      {"kit/ButtonRed"_sprite, "kit/RoundRed"_sprite, "kit/SquareRed"_sprite, "kit/PillRed"_sprite},
      {"kit/ButtonGrey"_sprite, "kit/RoundGrey"_sprite, "kit/SquareGrey"_sprite,
       "kit/PillGrey"_sprite},
  };
  return kArt[static_cast<int>(tone)];
}

// The style comes by value, so a shared one such as kButtonText stays as it is.
constexpr TextStyle OutlinedIn(Tone tone, TextStyle style) {
  style.outlineColor = OutlineOf(tone);
  return style;
}

}  // namespace mirt::kit
