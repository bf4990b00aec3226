#pragma once

#include "engine/assets/asset_name.h"

namespace mirt::kit {

// White signs for buttons, 72 pixels square.
// clang-format off
enum class Glyph {
  Close, Back, Next, Play, Pause, Replay, Home, Check, Plus, Minus, Info, Help,
  Gear, List, Music, Sound, Mute, Share, Edit, Eye, Trash, Shuffle, Hint, Lock,
};
// clang-format on

Sprite SpriteOf(Glyph glyph);

// Lets a maker take a glyph or any other picture.
struct Icon {
  Icon(Glyph glyph) : sprite(SpriteOf(glyph)) {}
  // A picture with a wide glow around its subject needs a zoom to look as large as others.
  Icon(Sprite picture, float scale = 1) : sprite(picture), zoom(scale) {}

  Sprite sprite;
  float zoom = 1;
};

}  // namespace mirt::kit
