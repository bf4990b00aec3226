/*
 * Paints a mask's shape: its sprite, if one is found, then its boxes.
 */
#include "engine/render/sprite_mask.h"

#include "engine/assets/sprite_data.h"
#include "engine/render/painter.h"
#include "engine/render/surround.h"

namespace mirt {

void SpriteMask::Draw(Painter& painter) const {
  if (const SpriteData* shape = FindSprite(sprite)) painter.DrawSprite(*shape);
  if (boxes.empty()) return;
  // Turns local units into the painter's pixels: 108 for each unit in the world, 1 under a canvas.
  const float scale = SurroundOf(Object()).PixelsPerLocalUnit();
  for (const Box& box : boxes) painter.FillBox({box.min * scale, box.max * scale});
}

}  // namespace mirt
