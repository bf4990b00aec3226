/*
 * Looks its sprite up once, when it is set, and draws and measures from the data found then;
 * without data it has no size.
 */
#include "engine/render/sprite_view.h"

#include "engine/assets/sprite_data.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace mirt {

SpriteView::SpriteView(Sprite sprite, Sorting order) {
  sorting = order;
  SetSprite(sprite);
}

void SpriteView::SetSprite(Sprite sprite) {
  sprite_ = sprite;
  data_ = FindSprite(sprite);
}

// A full box 216 pixels wide gives 2 units.
Vec2 SpriteView::SizeInUnits() const {
  return data_ ? data_->fullBox.Size() / kPixelsPerUnit : Vec2{};
}

void SpriteView::Draw(Painter& painter) const {
  if (data_) painter.DrawSprite(*data_);
}

Box SpriteView::Bounds() const { return data_ ? data_->box : Box{}; }

}  // namespace mirt
