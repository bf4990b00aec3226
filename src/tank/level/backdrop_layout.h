#pragma once

#include <array>

#include "engine/assets/asset_name.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace mirt {

// Where a decoration stands, counted from a lower corner of the play field.
struct DecorationLayout {
  enum class Corner { ScreenLeft, WallLeft, Right };

  Corner corner = Corner::ScreenLeft;
  Vec2 offset;
  Vec2 offsetSquare;  // on a screen that is too square
  float scale = 1;
  bool isMirrored = false;
};

struct PlantLayout {
  Sprite sprite;
  float across = 0;  // as a share of the screen's width
  float rootHeight = 1.1f;
};

struct BackdropLayout {
  Color water;
  bool isWaterInFront = false;
  bool hasSunlight = true;
  std::array<DecorationLayout, 4> decorations;  // behind 1, behind 2, front 1, front 2
  std::array<PlantLayout, 3> plants;
};

const BackdropLayout& LayoutOfBackdrop(int idBg);

}  // namespace mirt
